// Language files are ours, but anyone may edit the installed ones or add a translation of their own.
#include "core/util/Language.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    harvelle::Language::parse({reinterpret_cast<const char*>(data), size});
    return 0;
}
