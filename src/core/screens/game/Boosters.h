#pragma once

#include "core/screens/game/Concern.h"
#include "core/screens/game/Tractor.h"

namespace harvelle {

/// Runs the in-game boosters that the booster column switches on, and takes them from their stocks.
class Boosters : public Concern {
public:
    explicit Boosters(Attempt& attempt);

    /// Starts to listen to the booster column.
    void listen();

    /// The sickle waits for its piece, or the tractor for its row.
    bool waitsForTarget() const { return armed_.has_value(); }
    bool sickleWaits() const { return armed_ == BOOSTER_SICKLE; }
    void onBoosterSickle(Item& item);

private:
    void onBoosterActive(BoosterType type);
    void onBoosterInactive();
    void onBoosterTractor(int row);
    void onBoosterTornado();
    void onBoosterGiftBox();
    void onBoosterWateringCan();

    /// Null if the cell cannot be found.
    Tile* drawGiftCell(const Tile* except) const;
    void wrapGift(Tile& tile);
    void dim(bool on);

    /// Gives the screen and the booster column back; the booster is charged once the light is up again.
    void finish(BoosterType type);

    Quad& overlay_;
    Tractor tractor_;
    std::optional<BoosterType> armed_; ///< the booster that waits for the player to pick its target
    bool charging_ = false;            ///< a booster has acted, and its stock is yet to be taken
};

} // namespace harvelle
