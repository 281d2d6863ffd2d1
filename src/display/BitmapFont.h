#pragma once

#include "display/TextLayout.h"
#include "display/Texture.h"

#include <unordered_map>

namespace display {

/// A font whose glyphs are pictures on one page. A character that it lacks shows as a question mark.
class BitmapFont : public FontMetrics {
public:
    /// Reads a .fnt file's XML. Throws std::runtime_error with the reason when it describes no font.
    explicit BitmapFont(std::string_view xml);

    const std::string& name() const { return name_; }
    const std::string& pageFile() const { return pageFile_; }
    bool mipmapped() const { return mipmapped_; }
    void setPage(std::shared_ptr<Page> page) { page_ = std::move(page); }

    double lineHeight() const override { return lineHeight_ / nativeSize_; }
    double advance(char32_t character) const override;
    double kerning(char32_t first, char32_t second) const override;

    void paint(Painter& painter, const Look& look, const TextLayout& layout, Color color) const;

    /// What the pictures of the laid-out letters cover; the layout's bounds for a text without any.
    Rect inkOf(const TextLayout& layout) const;

private:
    /// In the page's pixels.
    struct Glyph {
        Rect pixels;
        Point offset;
        double advance;
    };

    const Glyph* find(char32_t character) const;
    /// Each laid-out letter that has a picture, with where it is drawn.
    template <class Visit>
    void forEachGlyph(const TextLayout& layout, const Visit& visit) const;

    std::string name_;
    double nativeSize_;
    bool mipmapped_;
    double lineHeight_;
    std::string pageFile_;
    std::shared_ptr<Page> page_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

} // namespace display
