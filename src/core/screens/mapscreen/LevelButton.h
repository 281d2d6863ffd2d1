#pragma once

#include "core/objects/BrisklaneSprite.h"

#include <vector>

namespace harvelle {

/// A level on the map, centred on its origin. It is hidden, then the next to play, then done, and never goes
/// back.
class LevelButton : public BrisklaneSprite {
public:
    /// Sent when a player who has a life taps the button, before its level opens.
    static constexpr EventType<> CHOSEN{"levelChosen"};

    explicit LevelButton(int nr);

    int getLevelNr() const { return lvlNr_; }
    bool isHide() const { return status_ == Status::hide; }
    /// Greys the face. A button that was hidden pops in.
    void setOn();
    void setDone();
    void setStars(int count);

    virtual bool hasBossSeal() const { return false; }
    /// The tap. It opens the level whatever the button's state, or the lives shop when there is no life left.
    virtual void onClick();

protected:
    /// A face without stars or number.
    LevelButton(int nr, std::string_view face);

    Button& face() const { return face_; }
    void addStars();
    virtual void openPreLevelBoard();

private:
    enum class Status { hide, on, done };

    int lvlNr_;
    Status status_ = Status::hide;
    Button& face_;
    std::vector<Image*> stars_;
};

} // namespace harvelle
