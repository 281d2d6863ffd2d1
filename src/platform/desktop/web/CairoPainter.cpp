/*
 * Measures and draws an HTML page with cairo, as litehtml asks for it. During layout litehtml
 * requests fonts, text widths and picture sizes; a font stays in fonts_ and is named by a handle
 * that later calls pass back. During paint, litehtml calls the drawing methods, which share
 * canvas_, set only while paint runs. Fonts come from cairo's own look-up, or from faces opened
 * beforehand once openFontsAhead has run, so that call has to precede the first font that is to
 * use them.
 */
#include "platform/desktop/web/CairoPainter.h"

#include <cairo-ft.h>
#include <fontconfig/fcfreetype.h>
#include <fontconfig/fontconfig.h>

#include <array>
#include <cmath>
#include <map>
#include <numbers>

namespace platform::desktop {
namespace {

using litehtml::position;

constexpr int MAX_FONT_SIZE = 400;
constexpr int BOLD_WEIGHT = 600;
// Cairo measures angles in radians from the positive x axis towards the positive y axis, which
// points down here, so minus a quarter turn points up.
constexpr double QUARTER_TURN = std::numbers::pi / 2;

// Turns channels of 0 to 255 into cairo's 0 to 1. The colour goes in unmultiplied, as cairo
// applies the alpha itself.
void setColor(cairo_t* canvas, litehtml::web_color color) {
    cairo_set_source_rgba(canvas, color.red / 255.0, color.green / 255.0, color.blue / 255.0,
                          color.alpha / 255.0);
}

/// Corners are drawn as quarter circles of their horizontal radius.
void addBox(cairo_t* canvas, const position& box, const litehtml::border_radiuses& radii) {
    // Keeps a radius within half of the shorter side, so that neighbouring arcs cannot overlap: in
    // a box of 100 by 20, a radius of 30 becomes 10. A negative one becomes 0.
    const auto fit = [&](int radius) {
        return std::max(0, std::min({radius, box.width / 2, box.height / 2}));
    };
    const int a = fit(radii.top_left_x), b = fit(radii.top_right_x);
    const int c = fit(radii.bottom_right_x), d = fit(radii.bottom_left_x);
    // A sub-path of its own keeps cairo from drawing a line from the current point, so
    // draw_borders can put two boxes in one path.
    cairo_new_sub_path(canvas);
    // Cairo joins each arc to the end of the one before it, which gives the straight edges. A
    // radius of 0 leaves a square corner.
    cairo_arc(canvas, box.left() + a, box.top() + a, a, 2 * QUARTER_TURN, 3 * QUARTER_TURN);
    cairo_arc(canvas, box.right() - b, box.top() + b, b, -QUARTER_TURN, 0);
    cairo_arc(canvas, box.right() - c, box.bottom() - c, c, 0, QUARTER_TURN);
    cairo_arc(canvas, box.left() + d, box.bottom() - d, d, QUARTER_TURN, 2 * QUARTER_TURN);
    cairo_close_path(canvas);
}

/// The first of a style's list of families. Fontconfig finds a stand-in if it is not installed.
std::string firstFamily(std::string_view families) {
    // Without a comma, find gives npos and substr takes the whole text.
    std::string family(families.substr(0, families.find(',')));
    std::erase_if(family, [](char c) { return c == '"' || c == '\''; });
    return family;
}

/// The font files, each opened once, by their path and their place in the file.
using OpenedFaces = std::map<std::pair<std::string, int>, FT_Face>;

/// Set once, before any page is laid out, where no file may be opened later.
const OpenedFaces* openedAhead = nullptr;

// The caller destroys the result. Grey antialiasing leaves no coloured fringes on the glyphs.
cairo_font_options_t* fontOptions() {
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    return options;
}

/// The face that fontconfig chooses for the family, from the files opened ahead; null if it is not among
/// them.
cairo_font_face_t* openedFace(const std::string& family, bool bold, bool italic,
                              const cairo_font_options_t* options) {
    const Owned<FcPattern, FcPatternDestroy> pattern(FcPatternCreate());
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // The order matters: the configuration's rules come first, then cairo's options, then defaults
    // for whatever is still unset. FcFontMatch expects a pattern prepared in this way.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    cairo_ft_font_options_substitute(options, pattern.get());
    FcDefaultSubstitute(pattern.get());
    FcResult result = FcResultNoMatch;
    const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(nullptr, pattern.get(), &result));
    // This will point into the match, so it may be used only while the match lives.
    FcChar8* file = nullptr;
    int index = 0;
    if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &file) != FcResultMatch)
        return nullptr;
    // One file can hold several faces, so the index is part of the key. It stays 0 if the match
    // has none.
    FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
    const auto found = openedAhead->find({reinterpret_cast<const char*>(file), index});
    if (found == openedAhead->end())
        return nullptr;
    // With a face in the pattern, cairo opens no file of its own.
    FcPatternDel(match.get(), FC_FT_FACE);
    // The pattern does not own the face. That works because the opened faces are kept until the
    // process ends.
    FcPatternAddFTFace(match.get(), FC_FT_FACE, found->second);
    return cairo_ft_font_face_create_for_pattern(match.get());
}

// Tries the faces opened ahead first and falls back on cairo's look-up by name, also when
// openedFace has nothing for the family.
std::shared_ptr<cairo_scaled_font_t> openFont(const std::string& family, int size, bool bold, bool italic) {
    cairo_font_options_t* options = fontOptions();
    cairo_font_face_t* face = openedAhead ? openedFace(family, bold, italic, options) : nullptr;
    if (!face) {
        face = cairo_toy_font_face_create(family.c_str(),
                                          italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                                          bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    }
    cairo_matrix_t scale, identity;
    // The font matrix alone carries the size in pixels. The identity is the canvas matrix that the
    // font is made for, so text has to be drawn on an unscaled canvas; drawPicture's scaling must
    // therefore end with draw_background's restore.
    cairo_matrix_init_scale(&scale, size, size);
    cairo_matrix_init_identity(&identity);
    cairo_scaled_font_t* font = cairo_scaled_font_create(face, &scale, &identity, options);
    // The scaled font holds references of its own to what it needs, so these two can go.
    cairo_font_options_destroy(options);
    cairo_font_face_destroy(face);
    return {font, &cairo_scaled_font_destroy};
}

} // namespace

// Does its work once. If either library fails to start, openedAhead stays null and openFont goes
// on with cairo's look-up.
void CairoPainter::openFontsAhead() {
    if (openedAhead)
        return;
    FT_Library library = nullptr;
    if (!FcInit() || FT_Init_FreeType(&library) != 0)
        return;
    auto* faces = new OpenedFaces; // for as long as the process lives, as cairo keeps the faces
    // An empty pattern matches every font; the object set limits the answer to the path and index
    // that form the key.
    const Owned<FcPattern, FcPatternDestroy> everyFont(FcPatternCreate());
    const Owned<FcObjectSet, FcObjectSetDestroy> wanted(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Owned<FcFontSet, FcFontSetDestroy> fonts(FcFontList(nullptr, everyFont.get(), wanted.get()));
    for (int i = 0; fonts && i < fonts->nfont; ++i) {
        FcChar8* file = nullptr;
        int index = 0;
        if (FcPatternGetString(fonts->fonts[i], FC_FILE, 0, &file) != FcResultMatch)
            continue;
        FcPatternGetInteger(fonts->fonts[i], FC_INDEX, 0, &index);
        FT_Face face = nullptr;
        // A file that FreeType cannot open is left out, and openedFace then gives null for it.
        if (FT_New_Face(library, reinterpret_cast<const char*>(file), index, &face) == 0)
            faces->emplace(std::pair{std::string(reinterpret_cast<const char*>(file)), index}, face);
    }
    // Set only once the map is filled, since a pointer that is not null is what makes openFont
    // look there.
    openedAhead = faces;
}

Bitmap CairoPainter::paint(litehtml::document& document, const position& view, int scrollY) {
    const Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, view.width, view.height));
    const Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    // Borrowed from the local owner for the calls that litehtml makes back from draw, and cleared
    // before that owner destroys it.
    canvas_ = canvas.get();
    // A new surface is transparent, so white goes underneath for pages that set no background.
    cairo_set_source_rgb(canvas_, 1, 1, 1);
    cairo_paint(canvas_);
    // Moves the page up by the scroll position: at 300, what lies at y 350 of the page lands at
    // 50.
    document.draw(0, 0, -scrollY, &view);
    canvas_ = nullptr;
    return toBitmap(surface.get());
}

CairoPainter::Handle CairoPainter::create_font(const char* families, int size, int weight,
                                               litehtml::font_style style, unsigned decoration,
                                               litehtml::font_metrics* metrics) {
    // A size of 0 would collapse the font matrix, so it becomes 1; a size of 5000 becomes 400.
    size = std::clamp(size, 1, MAX_FONT_SIZE);
    auto face =
        openFont(firstFamily(families), size, weight >= BOLD_WEIGHT, style == litehtml::fontStyleItalic);
    cairo_font_extents_t extents{};
    cairo_scaled_font_extents(face.get(), &extents);
    metrics->ascent = litehtml::round_d(extents.ascent);
    metrics->descent = litehtml::round_d(extents.descent);
    // The sum of the rounded parts, so that line box and baseline agree to the pixel: 15.2 and 3.7
    // give 15 + 4 = 19.
    metrics->height = metrics->ascent + metrics->descent;
    // An estimate of half the size; the font itself is not asked.
    metrics->x_height = size / 2;
    fonts_.push_back({std::move(face), size, metrics->descent, decoration});
    // The size after adding is the new font's handle, so the first is 1 and 0 is not given out. As
    // delete_font does nothing, earlier handles keep their meaning.
    return fonts_.size();
}

int CairoPainter::text_width(const char* text, Handle font) {
    cairo_text_extents_t extents{};
    // A handle of 0 wraps to a huge index, at which at() throws, as it does for one past the end.
    cairo_scaled_font_text_extents(fonts_.at(font - 1).face.get(), text, &extents);
    // The advance counts spaces at the ends, which the inked width would leave out.
    return litehtml::round_d(extents.x_advance);
}

// Works byte by byte. The classic locale changes ASCII letters only, so the bytes of longer UTF-8
// characters stay as they are. Capitalizing touches just the first byte, and an empty text has
// none to touch.
void CairoPainter::transform_text(std::string& text, litehtml::text_transform transform) {
    const std::size_t count = transform == litehtml::text_transform_capitalize ? 1 : text.size();
    for (std::size_t i = 0; i < std::min(count, text.size()); ++i) {
        text[i] = transform == litehtml::text_transform_lowercase
                      ? std::tolower(text[i], std::locale::classic())
                      : std::toupper(text[i], std::locale::classic());
    }
}

void CairoPainter::get_image_size(const char* source, const char* base, litehtml::size& size) {
    cairo_surface_t* found = picture(source, base);
    size.width = found ? cairo_image_surface_get_width(found) : 0;
    size.height = found ? cairo_image_surface_get_height(found) : 0;
}

void CairoPainter::draw_text(Handle, const char* text, Handle font, litehtml::web_color color,
                             const position& box) {
    const auto& [face, size, descent, decoration] = fonts_.at(font - 1);
    // The baseline lies above the bottom of the box by the descent that create_font stored: a
    // bottom of 119 and a descent of 4 give 115.
    const int baseline = box.bottom() - descent;
    setColor(canvas_, color);
    cairo_set_scaled_font(canvas_, face.get());
    cairo_move_to(canvas_, box.x, baseline);
    cairo_show_text(canvas_, text);

    // Showing text leaves a current point behind; from here the path holds only the decoration's
    // lines. With no decoration the fill below draws nothing.
    cairo_new_path(canvas_);
    // Whole-number division: size 40 gives 2 pixels, and sizes below 16 are raised to 1.
    const int thickness = std::max(1, size / 16);
    if (decoration & litehtml::font_decoration_underline)
        cairo_rectangle(canvas_, box.x, baseline + thickness, box.width, thickness);
    if (decoration & litehtml::font_decoration_linethrough)
        cairo_rectangle(canvas_, box.x, baseline - std::round(size * 0.3), box.width, thickness);
    cairo_fill(canvas_);
}

void CairoPainter::draw_list_marker(Handle, const litehtml::list_marker& marker) {
    const position& box = marker.pos;
    setColor(canvas_, marker.color);
    // A filled circle as wide as the box, whatever type the marker has.
    cairo_arc(canvas_, box.x + box.width / 2.0, box.y + box.height / 2.0, box.width / 2.0, 0,
              4 * QUARTER_TURN);
    cairo_fill(canvas_);
}

void CairoPainter::draw_background(Handle, const litehtml::background_paint& background) {
    // Confines the clips below, and the matrix that drawPicture changes, to this one background.
    cairo_save(canvas_);
    // The root's background fills the view, however short the page is.
    if (!background.is_root) {
        // Successive clips intersect, so what follows shows only inside both the rounded border
        // box and the clip box.
        addBox(canvas_, background.border_box, background.border_radius);
        cairo_clip(canvas_);
        addBox(canvas_, background.clip_box, {});
        cairo_clip(canvas_);
    }
    setColor(canvas_, background.color);
    cairo_paint(canvas_);
    // The picture goes over the colour. Its size must be positive because drawPicture scales by
    // it, and a scale of 0 would put the canvas in an error state that stops all later drawing.
    if (!background.image.empty() && background.image_size.width > 0 && background.image_size.height > 0) {
        if (cairo_surface_t* found = picture(background.image.c_str(), background.baseurl.c_str()))
            drawPicture(found, background);
    }
    cairo_restore(canvas_);
}

void CairoPainter::drawPicture(cairo_surface_t* picture, const litehtml::background_paint& background) {
    const auto [width, height] = background.image_size;
    const bool everywhere = background.repeat == litehtml::background_repeat_repeat;
    // Starts as a single tile and grows to the clip box along each axis that repeats. A tile of 50
    // by 20 at (10, 5), repeated along x in a clip box 300 wide at x 0, gives 300 by 20 at (0, 5).
    position area(background.position_x, background.position_y, width, height);
    if (everywhere || background.repeat == litehtml::background_repeat_repeat_x)
        area = {background.clip_box.x, area.y, background.clip_box.width, area.height};
    if (everywhere || background.repeat == litehtml::background_repeat_repeat_y)
        area = {area.x, background.clip_box.y, area.width, background.clip_box.height};
    // Cairo fixes the path's points as they are added, so the area must be laid down before the
    // matrix changes, which then affect the picture alone.
    addBox(canvas_, area, {});

    cairo_translate(canvas_, background.position_x, background.position_y);
    // A picture of 200 by 100 shown at 50 by 50 is scaled by 0.25 and 0.5.
    cairo_scale(canvas_, static_cast<double>(width) / cairo_image_surface_get_width(picture),
                static_cast<double>(height) / cairo_image_surface_get_height(picture));
    cairo_set_source_surface(canvas_, picture, 0, 0);
    const bool once = background.repeat == litehtml::background_repeat_no_repeat;
    // Padding keeps the edges of a scaled single picture from blending into transparency.
    // Repeating tiles both ways, but the filled area limits it to the wanted axis.
    cairo_pattern_set_extend(cairo_get_source(canvas_), once ? CAIRO_EXTEND_PAD : CAIRO_EXTEND_REPEAT);
    cairo_fill(canvas_);
}

void CairoPainter::draw_borders(Handle, const litehtml::borders& borders, const position& box,
                                bool /*root*/) {
    litehtml::margins widths;
    widths.left = borders.left.width;
    widths.right = borders.right.width;
    widths.top = borders.top.width;
    widths.bottom = borders.bottom.width;
    position inner = box;
    // Moves each side inwards by its border: 100 by 50 at (0, 0) with borders of 2 becomes 96 by
    // 46 at (2, 2). The radii shrink likewise, so the ring keeps its width round the corners.
    inner -= widths;
    litehtml::border_radiuses innerRadii = borders.radius;
    innerRadii -= widths;

    // Every style is drawn solid: the ring between the two boxes, each side in its own colour.
    cairo_save(canvas_);
    // Both boxes run in the same direction, so the default winding rule would fill the inner one
    // too; with even-odd it becomes a hole.
    cairo_set_fill_rule(canvas_, CAIRO_FILL_RULE_EVEN_ODD);
    addBox(canvas_, box, borders.radius);
    addBox(canvas_, inner, innerRadii);
    cairo_clip(canvas_);
    // Widens the left and right strips so that they cover the curve of the corners; the clip cuts
    // off the excess. With a border of 2 and a radius of 10, the left strip is 12 wide.
    const int corner = borders.radius.top_left_x;
    const std::array<std::pair<const litehtml::border&, position>, 4> sides{{
        {borders.left, {box.x, box.y, widths.left + corner, box.height}},
        {borders.right, {inner.right() - corner, box.y, widths.right + corner, box.height}},
        {borders.top, {box.x, box.y, box.width, widths.top}},
        {borders.bottom, {box.x, inner.bottom(), box.width, widths.bottom}},
    }};
    // Top and bottom come last, so their colour wins where strips overlap.
    for (const auto& [border, area] : sides) {
        // The styles for no border and a hidden one come first in litehtml's enumeration, which
        // this comparison relies on.
        if (border.width <= 0 || border.style <= litehtml::border_style_hidden)
            continue;
        setColor(canvas_, border.color);
        addBox(canvas_, area, {});
        cairo_fill(canvas_);
    }
    cairo_restore(canvas_);
}

void CairoPainter::set_clip(const position& box, const litehtml::border_radiuses& radii, bool /*clipX*/,
                            bool /*clipY*/) {
    // Left open on purpose: del_clip restores it, so the two must come in pairs. Nested clips
    // intersect.
    cairo_save(canvas_);
    addBox(canvas_, box, radii);
    cairo_clip(canvas_);
}

} // namespace platform::desktop
