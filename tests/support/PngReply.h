#pragma once

#include "platform/desktop/web/Picture.h"
#include "support/LoopbackServer.h"

#include <functional>

namespace support {

/// A server's answer with the picture that `draw` paints.
inline LoopbackServer::Reply pngReply(int width, int height, const std::function<void(cairo_t*)>& draw) {
    const platform::desktop::Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    cairo_t* canvas = cairo_create(surface.get());
    draw(canvas);
    cairo_destroy(canvas);
    LoopbackServer::Reply reply{.contentType = "image/png"};
    const auto append = [](void* body, const unsigned char* data, unsigned size) {
        static_cast<std::string*>(body)->append(data, data + size);
        return CAIRO_STATUS_SUCCESS;
    };
    cairo_surface_write_to_png_stream(surface.get(), append, &reply.body);
    return reply;
}

} // namespace support
