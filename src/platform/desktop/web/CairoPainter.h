#pragma once

#include "platform/desktop/web/Picture.h"

#include <litehtml/litehtml.h>

namespace platform::desktop {

/// The half of litehtml's container that measures and draws.
class CairoPainter : public litehtml::document_container {
public:
    static constexpr int DOTS_PER_INCH = 96;

    /// Opens every font file that fontconfig knows, so that pages can then be painted by a process that may
    /// open no file.
    static void openFontsAhead();

    /// What `view` shows of a document that is scrolled down by `scrollY`.
    Bitmap paint(litehtml::document& document, const litehtml::position& view, int scrollY);

protected:
    ~CairoPainter() = default;

    /// Null for a picture that is not there.
    virtual cairo_surface_t* picture(const char* source, const char* base) const = 0;

private:
    using Handle = litehtml::uint_ptr;

    struct Font {
        std::shared_ptr<cairo_scaled_font_t> face;
        int size = 0;
        int descent = 0;
        unsigned decoration = 0;
    };

    Handle create_font(const char* families, int size, int weight, litehtml::font_style style,
                       unsigned decoration, litehtml::font_metrics* metrics) override;
    void delete_font(Handle /*font*/) override {}
    int pt_to_px(int points) const override { return litehtml::round_d(points * (DOTS_PER_INCH / 72.0)); }
    int get_default_font_size() const override { return 16; }
    const char* get_default_font_name() const override { return "sans-serif"; }
    int text_width(const char* text, Handle font) override;
    void transform_text(std::string& text, litehtml::text_transform transform) override;
    void get_image_size(const char* source, const char* base, litehtml::size& size) override;

    void draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                   const litehtml::position& box) override;
    void draw_list_marker(Handle, const litehtml::list_marker& marker) override;
    void draw_background(Handle, const litehtml::background_paint& background) override;
    void draw_borders(Handle, const litehtml::borders& borders, const litehtml::position& box,
                      bool root) override;
    void set_clip(const litehtml::position& box, const litehtml::border_radiuses& radii, bool clipX,
                  bool clipY) override;
    void del_clip() override { cairo_restore(canvas_); }

    void drawPicture(cairo_surface_t* picture, const litehtml::background_paint& background);

    /// A handle is a place in this list, counted from 1.
    std::vector<Font> fonts_;
    cairo_t* canvas_ = nullptr; ///< only while painting
};

} // namespace platform::desktop
