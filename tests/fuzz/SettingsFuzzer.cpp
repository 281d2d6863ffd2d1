// Players and packagers write the settings file by hand.
#include "platform/desktop/SettingsFile.h"

#include <cstdint>
#include <stdexcept>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    platform::desktop::SettingsFile file;
    try {
        file.apply({reinterpret_cast<const char*>(data), size});
    } catch (const std::runtime_error&) {
        // The start ends with this line; all that matters here is that nothing else happens.
    }
    return 0;
}
