// Pictures come from ad servers, which may send anything under any name.
#include "platform/desktop/web/Picture.h"

#include <glib.h>

#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int* /*argc*/, char*** /*argv*/) {
    // A loader that is told to stop at the size complains of it, once for every such input.
    g_log_set_handler(
        "GdkPixbuf", G_LOG_LEVEL_CRITICAL, [](const char*, GLogLevelFlags, const char*, void*) {}, nullptr);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace platform::desktop;
    PixelAllowance allowance;
    if (const Surface picture = decodePicture({reinterpret_cast<const char*>(data), size}, allowance))
        toBitmap(picture.get());
    return 0;
}
