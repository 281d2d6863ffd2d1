#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

class Tile;

constexpr bool isVegetableKind(ItemType type) {
    return type >= ITEM_BROCCOLI && type <= ITEM_WATER;
}

/// Anything that stands on a cell. Its origin is its centre, and it takes touches on a square of a cell's
/// size.
class Item : public BrisklaneSprite {
public:
    /// Sent by a plant that has had its last hit.
    static constexpr EventType<Item*> REMOVE_ME{"item_removeme"};

    /// Pieces of one type match each other: a wheel has the type of its vegetable.
    ItemType type() const { return type_; }
    bool isAnimal() const { return type_ >= ITEM_COW && type_ <= ITEM_PIG; }
    bool isEgg() const { return type_ >= ITEM_EGG && type_ <= ITEM_EGG_3; }

    /// A horseshoe, a wheel or a sparkling vegetable.
    virtual bool isSpecial() const { return false; }

    /// What the kind allows; the cell's cover may still forbid it.
    bool isMovable() const { return !isMutatable() && type_ != ITEM_ROCK; }
    bool isShuffelble() const { return isMovable() && !isSpecial() && !isAnimal(); }

    /// A blocker that is worn down by hits, its neighbours' removal among them.
    bool isMutatable() const {
        return type_ == ITEM_ICECUBE || type_ == ITEM_LICORICE_MONSTER || type_ == ITEM_FLOWER ||
               type_ == ITEM_PLANT_WITHERED;
    }

    /// Where the piece stands; null from the moment it begins to leave. A piece that an effect has claimed
    /// still names its cell, though the cell no longer holds it.
    Tile* tile() const { return tile_; }
    void setTile(Tile* tile) { tile_ = tile; }

    /// Gives up the cell for good.
    void leaveTile();

    /// Takes the piece off its cell and off the display.
    void discard();

    /// Shows or hides the highlight of a touch.
    void setActive(bool active);

    /// The hop of a landing. The piece's position stays as it is.
    void wobble();
    void hint();

    Rect localBounds() const override;
    Node* hitTest(Point point) override;
    void onTouchDropped() override { setActive(false); }

    /// A triggered special piece is removed like a plain one.
    bool isTriggered = false;
    bool isMovingLastRound = false;

protected:
    explicit Item(ItemType type);

    void setType(ItemType type) { type_ = type; }
    void removeMe() { dispatch(REMOVE_ME, this); }

    /// Makes a used piece like a new one.
    void resetItem();

    /// Plays the clip now and then, the first time after `shortest` at the earliest.
    void idle(MovieClip& clip, Seconds shortest, Juggler& juggler);

private:
    virtual void release() { dispose(); }

    ItemType type_;
    Tile* tile_ = nullptr;
    Image& glow_;
    Image& highlight_;
};

/// The piece as one of a kind, or null.
template <class Kind>
Kind* as(Item* item) {
    return dynamic_cast<Kind*>(item);
}

} // namespace harvelle
