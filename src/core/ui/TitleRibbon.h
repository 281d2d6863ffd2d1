#pragma once

#include "core/objects/BrisklaneSprite.h"

namespace harvelle {

/// A board's title, on a ribbon across its top edge.
class TitleRibbon : public BrisklaneSprite {
public:
    /// Places itself on the board, which is given in the parent's space.
    explicit TitleRibbon(Rect board, std::string text = "");

    void setText(std::string text);

private:
    TextField* label_ = nullptr;
};

} // namespace harvelle
