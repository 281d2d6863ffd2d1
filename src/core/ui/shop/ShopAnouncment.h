#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// The one-time scene in which the farmer points out the item shop, which then opens by itself.
class ShopAnouncment : public BrisklaneSprite {
public:
    /// `callBack` is called when the player has read the board and the farmer has left.
    explicit ShopAnouncment(Callback callBack);

private:
    void addBox();
    void leave();

    Callback callBack_;
    Image* farmer_ = nullptr;
    Image* arrow_ = nullptr;
};

} // namespace harvelle
