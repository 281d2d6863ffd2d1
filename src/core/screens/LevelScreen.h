#pragma once

#include "core/events/NavigationEvent.h"
#include "core/ui/RopeBox.h"

namespace harvelle {

class TitleRibbon;

/// What the screens before and after a level share: a board on two ropes that slides in over the map, with
/// the level's name and a close button that leads back to the map.
class LevelScreen : public BrisklaneSprite {
public:
    /// Hides the screen at once. A slide under way ends, and what was to follow it does not happen.
    void disposeTemporarily();
    /// Makes way for a level.
    void fadeOut();

protected:
    explicit LevelScreen(const std::string& closeSound);

    /// What the content goes on; its origin is the board's top left corner.
    BrisklaneSprite& board() const { return board_; }
    double middle() const { return board_.board().center().x; }
    void setTitle(const Level& level);

    void slideIn(Seconds duration);
    /// The screen takes no touches on its way out.
    void slideOut(Callback then);
    /// Slides out and returns to the map.
    void close();
    void changeScreen(ScreenId id, std::shared_ptr<Level> level = {});

private:
    Tween& leave(display::Easing easing, Callback then);
    void setOpen(bool open);

    RopeBox& board_;
    TitleRibbon& title_;
    bool open_ = false;
};

} // namespace harvelle
