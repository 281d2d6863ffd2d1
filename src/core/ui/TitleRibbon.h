#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A board's title, on a ribbon across its top edge.
class TitleRibbon : public BrisklaneSprite {
public:
    /// Places itself on the board, which is given in the parent's space.
    explicit TitleRibbon(Rect board, std::string text = "");

    void setText(std::string text);

    /// The middle of the ribbon, which stands higher than its ends, in the parent's space.
    Rect plate() const;

private:
    Image* ribbon_ = nullptr;
    TextField* label_ = nullptr;
};

} // namespace harvelle
