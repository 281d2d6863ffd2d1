#pragma once

#include "Constants.h"

#include <string>

namespace harvelle {

/// The stored stock of one in-game booster. It holds nothing but the type, so any copy is up to date.
class Booster {
public:
    /// The stock of a booster that the player does not have yet.
    static constexpr int LOCKED = -1;

    /// A booster's large picture, and the language key of its name. The continue has neither.
    static std::string picture(BoosterType type);
    static std::string nameKey(BoosterType type);

    explicit Booster(BoosterType type) : type_(type) {}

    BoosterType type() const { return type_; }

    int inventory() const;

    /// Stores the stock, never below 0. That unlocks a locked booster.
    void setInventory(int stock);

    bool isLocked() const { return inventory() == LOCKED; }

private:
    BoosterType type_;
};

} // namespace harvelle
