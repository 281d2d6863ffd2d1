#pragma once

#include <fmt/core.h>

#include <string_view>

namespace harvelle {

/// The debug output. A line is only formed when somebody reads it.
class Log {
public:
    template <class... Args>
    static void d(std::string_view tag, fmt::format_string<Args...> message, Args&&... args) {
        write(tag, message, fmt::make_format_args(args...));
    }

private:
    static void write(std::string_view tag, fmt::string_view message, fmt::format_args args);
};

} // namespace harvelle
