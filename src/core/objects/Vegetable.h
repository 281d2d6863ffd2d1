#pragma once

#include "core/objects/Item.h"

namespace harvelle {

/// One of the six crops. A sparkling one sweeps its row or column. They come from the VegetablePool.
class Vegetable : public Item {
public:
    explicit Vegetable(ItemType type);

    bool isSparkling() const { return sparkle_ != nullptr; }
    void setSparkling(bool sparkling);
    bool isSpecial() const override { return isSparkling(); }

    /// A still picture of the vegetable.
    std::shared_ptr<Image> getItemArt() const;

    /// Makes it like a new one, and starts its idle animation.
    void reset();

private:
    void release() override;

    MovieClip& art_;
    Sprite* sparkle_ = nullptr;
    Image* halo_ = nullptr; ///< five small stars alone are easy to overlook
};

/// A vegetable that is not sparkling.
bool isPlainVegetable(Item* item);

} // namespace harvelle
