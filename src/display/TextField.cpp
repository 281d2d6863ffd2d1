/*
 * Shows text in a box by way of a Setting, which holds the layout and is made on demand by
 * setting(). Changing the text, style or box throws it away. A bitmap font paints the laid out
 * letters itself, while a typeface's text is drawn into a bitmap that is kept as a texture and
 * drawn anew when the wanted density no longer suits.
 */
#include "display/TextField.h"

#include "display/BitmapFont.h"
#include "display/Pages.h"
#include "display/Painter.h"
#include "display/Runtime.h"

#include <algorithm>
#include <cmath>

namespace display {
namespace {

// Lets TextLayout measure a typeface. Kerning stays at the base class's 0.
class TypefaceMetrics : public FontMetrics {
public:
    explicit TypefaceMetrics(platform::Typeface& typeface) : typeface_(typeface) {}

    double lineHeight() const override { return typeface_.lineHeight(); }
    double advance(char32_t character) const override { return typeface_.advance(character); }

private:
    platform::Typeface& typeface_;
};

/// The lines' extent, and room for the strokes and outlines that reach beyond it.
Rect inkedArea(const TextLayout& layout) {
    // A quarter of the font size on each side: at size 20 the area grows by 10 each way, 5 a side.
    const double margin = layout.size / 2;
    return Rect::around(layout.bounds.center(),
                        {layout.bounds.width + margin, layout.bounds.height + margin});
}

} // namespace

/// The text as it is set in its font: a bitmap font or a typeface.
struct TextField::Setting {
    // Exactly one of font and typeface is set, and font decides how the text is painted.
    std::shared_ptr<const BitmapFont> font;
    platform::Typeface* typeface = nullptr;
    TextLayout layout;

    /// A typeface's text is drawn into a picture of its own.
    Texture picture;
    // The picture's top left in the field's units, on a whole pixel of the picture.
    Point corner;
    double density = 0;

    void drawPicture(double wantedDensity) {
        density = wantedDensity;
        const Rect area = inkedArea(layout);
        // Rounded down to a whole pixel: at density 2, an x of 3.3 is pixel 6.6, which becomes 6
        // and so a corner of 3.
        corner = Point{std::floor(area.x * density), std::floor(area.y * density)} * (1 / density);
        // The cast cuts off fractions, so one pixel is added: 20.4 gives 21. It also keeps a side
        // from being 0.
        auto bitmap = platform::Bitmap::transparent(static_cast<int>(area.width * density) + 1,
                                                    static_cast<int>(area.height * density) + 1);
        const double size = layout.size * density;
        for (const auto& [character, position] : layout.letters) {
            const Point pen = (position - corner) * density;
            // Letters are placed by the top of their line, so the ascent moves the pen down from
            // there.
            typeface->draw(character, size, bitmap, pen.x, pen.y + typeface->ascent() * size);
        }
        picture = Texture::fromBitmap(std::move(bitmap), density);
    }

    void paintInTypeface(Painter& painter, Look look, Color color) {
        const Rect area = inkedArea(layout);
        // Capped so that the longer side, with the pixel that drawPicture adds, stays within a
        // page. A large text is then drawn coarser and scaled up.
        const double wanted =
            std::min(painter.density(look), (Page::LONGEST_SIDE - 1) / std::max(area.width, area.height));
        if (wanted <= 0)
            return;
        if (!Painter::suits(density, wanted))
            drawPicture(wanted);
        look.matrix = Matrix{.tx = corner.x, .ty = corner.y}.then(look.matrix);
        painter.draw(look, picture, color);
    }
};

TextField::TextField(Size box, std::string text, TextStyle style)
    : box_(box), text_(std::move(text)), style_(std::move(style)) {
    setTouchable(false);
}

// Defined here because the unique_ptr needs the complete Setting, which the header only declares.
TextField::~TextField() = default;

void TextField::setText(std::string text) {
    // The same text keeps its layout and picture, so setting it every frame costs little.
    if (text == text_)
        return;
    text_ = std::move(text);
    setting_.reset();
}

void TextField::setStyle(TextStyle style) {
    style_ = std::move(style);
    setting_.reset();
}

void TextField::setColor(Color color) {
    // Keeps the setting, as the colour is passed in only when painting.
    style_.color = color;
}

void TextField::setBox(Size box) {
    box_ = box;
    setting_.reset();
}

Rect TextField::textBounds() const {
    return setting().layout.bounds;
}

Rect TextField::inkBounds() const {
    const Setting& setting = this->setting();
    return setting.font ? setting.font->inkOf(setting.layout) : setting.layout.bounds;
}

Rect TextField::localBounds() const {
    return {0, 0, box_.width, box_.height};
}

TextField::Setting& TextField::setting() const {
    // A setting in a bitmap font is final until a setter resets it. One in a typeface looks for
    // the font again on each call and gives way once it is registered. References returned earlier
    // are then void.
    if (setting_ && setting_->font)
        return *setting_;

    // A text in a typeface may be waiting for a bitmap font of that name.
    const Runtime& runtime = Runtime::getInstance();
    auto font = runtime.findFont(style_.font);
    if (font) {
        setting_ =
            std::make_unique<Setting>(Setting{font, nullptr, TextLayout::of(text_, *font, box_, style_)});
    } else if (!setting_) {
        platform::Typeface& typeface = runtime.device().typefaces.find(style_.font, style_.bold);
        setting_ = std::make_unique<Setting>(
            Setting{nullptr, &typeface, TextLayout::of(text_, TypefaceMetrics(typeface), box_, style_)});
    }
    return *setting_;
}

void TextField::paintOn(Painter& painter, const Look& look) {
    // Returns before setting() is called, so an empty text is never laid out for painting.
    if (text_.empty())
        return;
    Setting& text = setting();
    if (!look.shows(inkedArea(text.layout)))
        return;
    if (text.font)
        text.font->paint(painter, look, text.layout, style_.color);
    else
        text.paintInTypeface(painter, look, style_.color);
}

} // namespace display
