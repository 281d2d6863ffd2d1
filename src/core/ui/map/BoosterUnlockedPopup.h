#pragma once

#include "Constants.h"
#include "core/objects/BrisklaneSprite.h"

#include <optional>

namespace harvelle {

/// Hands the player a new in-game booster, with a first stock, and explains it. It covers the stage from its
/// own origin and removes itself.
class BoosterUnlockedPopup : public BrisklaneSprite {
public:
    struct Unlock {
        int levelsCompleted;
        BoosterType type;
        std::string_view nameKey;
        std::string_view descriptionKey;
    };

    /// The booster that comes with exactly this much progress, if it is still locked.
    static std::optional<Unlock> dueAfter(int levelsCompleted);

    explicit BoosterUnlockedPopup(const Unlock& unlock);

private:
    void onFirstStaged() override;
    Rect addBoard();
    void addBooster(const Unlock& unlock, Rect panel);
    void close();

    BoosterType type_;
    Quad& backdrop_;
    BrisklaneSprite& container_;
};

} // namespace harvelle
