// Level files are ours, but anyone may edit the installed ones, and a broken one must only be refused.
#include "core/controllers/LevelController.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    try {
        harvelle::LevelController::parse(1, {reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        // A level that cannot be played is not offered.
    }
    return 0;
}
