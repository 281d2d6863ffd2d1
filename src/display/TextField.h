#pragma once

#include "display/Node.h"

namespace display {

enum class HAlign { left, center, right };
enum class VAlign { top, center, bottom };

struct TextStyle {
    std::string font = "Verdana"; ///< a registered bitmap font, or else a typeface of the system
    double size = 12;
    Color color = WHITE;
    HAlign hAlign = HAlign::center;
    VAlign vAlign = VAlign::center;
    /// Takes the largest size up to `size` at which all fits and no word is broken, and evens the lines out.
    bool shrinkToFit = true;
    bool bold = false; ///< typefaces only
};

/// UTF-8 text wrapped into a box. Its bounds are the box, however much of it the text fills.
/// It takes no touches unless it is made touchable.
class TextField : public Node {
public:
    TextField(Size box, std::string text, TextStyle style = {});
    ~TextField() override;

    const std::string& text() const { return text_; }
    void setText(std::string text);
    const TextStyle& style() const { return style_; }
    void setStyle(TextStyle style);
    void setColor(Color color);
    void setBox(Size box);

    /// What the lines cover, in the field's own space.
    Rect textBounds() const;
    /// What the letters' pictures cover, which may reach beyond the lines; a text in a typeface gives
    /// what its lines cover.
    Rect inkBounds() const;

    Rect localBounds() const override;

protected:
    void paintOn(Painter& painter, const Look& look) override;

private:
    struct Setting;

    Setting& setting() const;

    Size box_;
    std::string text_;
    TextStyle style_;
    mutable std::unique_ptr<Setting> setting_; ///< made when the text is first drawn or measured
};

} // namespace display
