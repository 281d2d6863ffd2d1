/*
 * Opens the game's SDL window with an OpenGL ES 2 context and maps window positions to the game's
 * screen. The constructor sets hints, starts video, sets the GL attributes, makes the window and
 * then the context, and each step depends on those before it. After that a frame ends with
 * present(), and contextLost() tells when recreateContext() is needed. Failures to start throw an
 * SDL error.
 */
#include "platform/desktop/Window.h"

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

constexpr ScreenSize SMALLEST_WINDOW{200, 125};

/// Hints that SDL reads when its video subsystem starts.
Uint32 prepareVideo(Window::Mode mode) {
    if (mode == Window::Mode::offscreen) {
        // The override beats a driver named in the environment; the default priority used below
        // lets the environment win.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SIGINT and SIGTERM keep their usual effect instead of becoming SDL quit events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    } else if (!SDL_getenv("WAYLAND_DISPLAY")) {
        // Left to itself, SDL would fall back on a window that nobody can see.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11,KMSDRM", SDL_HINT_DEFAULT);
    } else {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "wayland,x11", SDL_HINT_DEFAULT);
    }
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    return SDL_INIT_VIDEO;
}

Uint32 windowFlags(Window::Mode mode) {
    // With high DPI allowed, the drawable may have more pixels than the window has units, which
    // toScreen() has to allow for.
    constexpr Uint32 VISIBLE = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_RESIZABLE;
    switch (mode) {
    case Window::Mode::windowed:
        return VISIBLE;
    case Window::Mode::fullscreen:
        return VISIBLE | SDL_WINDOW_FULLSCREEN_DESKTOP;
    case Window::Mode::offscreen:
        break;
    }
    return SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
}

/// A context that reports its loss if the driver offers one, or else a plain one.
SDL_GLContext createContext(SDL_Window* window) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    if (SDL_GLContext context = SDL_GL_CreateContext(window))
        return context;
    // Attributes persist between attempts, so the request must be taken back before the second
    // one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
    return SDL_GL_CreateContext(window);
}

} // namespace

// The largest box with the screen's proportions, centred in the window. A 320x200 screen in
// 1920x1080 is scaled by the smaller of 6 and 5.4, giving 1728x1080 at x = 96, y = 0. Sides are at
// least 1, so that toScreen() can divide by them.
Letterbox Letterbox::fit(ScreenSize screen, ScreenSize window) {
    const double scale = std::min(1.0 * window.width / screen.width, 1.0 * window.height / screen.height);
    const int width = std::max(static_cast<int>(std::lround(screen.width * scale)), 1);
    const int height = std::max(static_cast<int>(std::lround(screen.height * scale)), 1);
    return {(window.width - width) / 2, (window.height - height) / 2, width, height};
}

Window::Window(const std::string& title, ScreenSize size, Mode mode) : video_(prepareVideo(mode)) {
    if (!video_.running())
        throw sdlError("no display to open a window on");
    // If the desktop's mode cannot be read, the size passed in stays.
    if (SDL_DisplayMode desktop; mode == Mode::fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0)
        size = {desktop.w, desktop.h};

    // SDL reads these attributes when it creates the window and context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                   size.height, windowFlags(mode)));
    if (!window_)
        throw sdlError("cannot open a window");
    SDL_SetWindowMinimumSize(window_.get(), SMALLEST_WINDOW.width, SMALLEST_WINDOW.height);
    // SDL may start with text input switched on; this keeps text events off until they are asked
    // for.
    SDL_StopTextInput();
    recreateContext();
    // At first the screen matches the drawable pixel for pixel.
    screen_ = pixels();
}

ScreenSize Window::pixels() const {
    ScreenSize size;
    SDL_GL_GetDrawableSize(window_.get(), &size.width, &size.height);
    return size;
}

// Goes from window units to drawable pixels, takes off the bar, then scales to the screen. With
// 960 units over 1920 pixels, a 320x200 screen and a box of 1728x1080 at (96, 0), the point (480,
// 270) becomes (160, 100). Points on the bars come out below 0 or past the screen's size.
SDL_FPoint Window::toScreen(int x, int y) const {
    int width = 1;
    SDL_GetWindowSize(window_.get(), &width, nullptr);
    const double density = 1.0 * pixels().width / width;
    const Letterbox box = letterbox();
    return {static_cast<float>((x * density - box.x) * screen_.width / box.width),
            static_cast<float>((y * density - box.y) * screen_.height / box.height)};
}

void Window::setIcon(const Bitmap& icon) {
    // Window systems want their colours not premultiplied.
    std::vector<std::uint8_t> pixels = icon.pixels;
    // i | 3 is the index of the pixel's alpha byte: 7 for bytes 4 to 7. A colour of 64 under alpha
    // 128 becomes 127; alpha itself and fully transparent pixels stay as they are.
    for (std::size_t i = 0; i < pixels.size(); ++i)
        if (const int alpha = icon.pixels[i | 3]; i % 4 != 3 && alpha > 0)
            pixels[i] = std::min(pixels[i] * 255 / alpha, 255);
    // The surface borrows the bytes of pixels rather than copying them, so pixels must outlive it.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(SDL_CreateRGBSurfaceWithFormatFrom(
        pixels.data(), icon.width, icon.height, 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
    SDL_SetWindowIcon(window_.get(), surface.get());
}

void Window::present() {
    SDL_GL_SwapWindow(window_.get());
}

bool Window::contextLost() const {
    // Without the extension there is no function to ask, and a loss goes unreported.
    return resetStatus_ && resetStatus_() != 0;
}

void Window::recreateContext() {
    // The old context goes first, and with it the textures, buffers and programs it held, so
    // callers must make theirs again.
    context_.reset();
    context_.reset(createContext(window_.get()));
    if (!context_)
        throw sdlError("cannot start OpenGL ES 2");
    // Creating the context made it current; the swap interval and the extension lookup apply to
    // the current context, so both are repeated here.
    SDL_GL_SetSwapInterval(1);
    resetStatus_ =
        SDL_GL_ExtensionSupported("GL_EXT_robustness")
            ? reinterpret_cast<unsigned (*)()>(SDL_GL_GetProcAddress("glGetGraphicsResetStatusEXT"))
            : nullptr;
}

} // namespace platform::desktop
