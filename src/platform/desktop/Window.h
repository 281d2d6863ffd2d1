#pragma once

#include "platform/Bitmap.h"
#include "platform/desktop/Options.h"
#include "platform/desktop/Sdl.h"

namespace platform::desktop {

/// Where the game's screen lies in a window's pixels: as large as fits, and centred.
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    static Letterbox fit(ScreenSize screen, ScreenSize window);
    friend bool operator==(const Letterbox&, const Letterbox&) = default;
};

/// A window with a current OpenGL ES 2 context.
class Window {
public:
    enum class Mode { windowed, fullscreen, offscreen };

    /// Throws when there is no display or no context to be had. An offscreen window needs no display.
    Window(const std::string& title, ScreenSize size, Mode mode);

    /// The pixels that it had when it opened, which the game goes on taking for the device's screen.
    ScreenSize screen() const { return screen_; }

    /// The pixels that it has now.
    ScreenSize pixels() const;
    Letterbox letterbox() const { return Letterbox::fit(screen_, pixels()); }

    /// From a mouse position to the pixels of the game's screen.
    SDL_FPoint toScreen(int x, int y) const;

    void setIcon(const Bitmap& icon);

    /// Shows what was drawn, with the display's next refresh if the driver can wait for that.
    void present();

    /// Whether the driver has reset the graphics card, so that the context is of no more use.
    bool contextLost() const;

    /// Puts a new, empty context in the place of the old one.
    void recreateContext();

private:
    Subsystem video_;
    Owned<SDL_Window, SDL_DestroyWindow> window_;
    Owned<void, SDL_GL_DeleteContext> context_;
    unsigned (*resetStatus_)() = nullptr;
    ScreenSize screen_;
};

} // namespace platform::desktop
