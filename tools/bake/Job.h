#pragma once

#include "Files.h"

#include <functional>

namespace bake {

/// A digest of everything that a job's result depends on.
class Fingerprint {
public:
    Fingerprint& add(std::string_view data) {
        value_ = value_ * 1099511628211U ^ std::hash<std::string_view>{}(data);
        return *this;
    }
    std::string text() const { return std::to_string(value_); }

private:
    std::size_t value_ = 0;
};

/// What is baked, or skipped, as a whole: an atlas, a font, a sound, a copied folder.
struct Job {
    std::string name;
    Fingerprint inputs;
    /// Writes below the given folder and returns the written files, relative to it.
    std::function<Paths(const fs::path& output)> run;
};

using Jobs = std::vector<Job>;

} // namespace bake
