#pragma once

#include "Files.h"

namespace bake {

struct Order {
    fs::path sources; ///< The media folder.
    fs::path output;
    fs::path ledger;          ///< Remembers between runs what was baked from what.
    std::string bakerVersion; ///< When this changes, everything is baked again.
};

struct Report {
    std::vector<std::string> baked; ///< The jobs that were out of date and succeeded.
    std::vector<std::string> errors;
};

/// Brings the output up to date: bakes what has changed, in parallel, and removes the files that an earlier
/// run wrote and no source gives any more. What fails is tried again by the next run.
Report bakeMedia(const Order& order);

} // namespace bake
