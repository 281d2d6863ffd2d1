#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"
#include "core/util/IObserver.h"

namespace harvelle {

/// The tile of one pre-game booster. A touch chooses it for the coming level, or offers a pack when none is
/// left.
class BoosterPreGame : public BrisklaneSprite, public IObserver {
public:
    explicit BoosterPreGame(PreGameBoosterType type);

    static std::string pictureName(PreGameBoosterType type);

    /// Takes the choice back, and shows the stock as it is now.
    void reset();
    /// After a purchase: the count and the buy mark follow the new stock; the choice waits for a touch.
    void update() override;
    /// The picture at rest, without its marks.
    Rect localBounds() const override;

private:
    void onClick();
    void select(bool selected);

    PreGameBoosterType type_;
    bool selected_ = false;
    Image& picture_;
    TextField* count_ = nullptr;
    Image* buyMark_ = nullptr;
    Image* selectionMark_ = nullptr;
    std::weak_ptr<Node> offer_;
};

} // namespace harvelle
