#pragma once

#include "Constants.h"
#include "core/ui/DimmedPopUp.h"

#include <optional>

namespace harvelle {

/// Hands the player a new in-game booster, with a first stock, and explains it.
class BoosterUnlockedPopup : public DimmedPopUp {
public:
    /// The booster that comes with exactly this much progress, if it is still locked.
    static std::optional<BoosterType> dueAfter(int levelsCompleted);

    explicit BoosterUnlockedPopup(BoosterType type);

private:
    void onFirstStaged() override;
    void addBooster(Rect panel);

    BoosterType type_;
};

} // namespace harvelle
