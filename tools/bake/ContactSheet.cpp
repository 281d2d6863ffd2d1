/*
 * Draws many SVG pictures onto one sheet with their names below. contactSheet() loads and renders
 * the drawings, has layOut() give each a cell, then sizes the sheet to fit the cells. Drawings,
 * images and cells are parallel lists: index i means the same picture in all three, so none may be
 * filtered or sorted alone.
 */
#include "ContactSheet.h"

#include "Drawing.h"

#include <algorithm>

namespace bake {
namespace {

constexpr int GAP = 8;
constexpr int LABEL_HEIGHT = 16;

std::vector<Drawing> drawingsToShow(const Paths& sources, const SheetStyle& style) {
    Paths files;
    for (const fs::path& source : sources)
        std::ranges::copy(fs::is_directory(source) ? filesIn(source, ".svg") : Paths{source},
                          std::back_inserter(files));
    auto drawings = loadDrawings(files);
    // Frames count from 0, so frame 0 of each animation stays, with all its slices.
    if (style.firstFrames)
        std::erase_if(drawings, [](const Drawing& drawing) { return drawing.frame > 0; });
    // Replaces the scale set by the SVG, and has to happen before renderAll(), which takes the
    // pixel size from it.
    for (Drawing& drawing : drawings)
        drawing.scale = style.zoom;
    return drawings;
}

// layOut() measures with this font and contactSheet() draws with it; if the two differed, names
// could overrun their cells.
void chooseLabelFont(const Canvas& canvas) {
    cairo_select_font_face(canvas, "DejaVu Sans", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(canvas, 11);
}

/// The room of each picture with its label.
std::vector<Rect> layOut(const std::vector<Drawing>& drawings, const std::vector<Image>& images, int width) {
    Image scratch(1, 1);
    const Canvas ruler(scratch);
    chooseLabelFont(ruler);

    std::vector<Rect> cells;
    Rect cell{GAP, GAP, 0, 0};
    int nextRow = GAP;
    for (std::size_t i = 0; i < images.size(); ++i) {
        cairo_text_extents_t label;
        cairo_text_extents(ruler, drawings[i].name.c_str(), &label);
        cell.width = std::max(images[i].width(), static_cast<int>(label.x_advance) + 4);
        cell.height = images[i].height() + LABEL_HEIGHT;
        // A cell too wide for `width` still gets a row to itself, and contactSheet() then widens
        // the sheet to hold it.
        if (cell.right() + GAP > width)
            cell = {GAP, nextRow, cell.width, cell.height};
        cells.push_back(cell);
        // The tallest cell sets the row's height: cells 50 and 90 high at y = 8 put the next row
        // at 8 + 90 + 8 = 106.
        nextRow = std::max(nextRow, cell.bottom() + GAP);
        cell.x = cell.right() + GAP;
    }
    return cells;
}

void drawCell(const Canvas& canvas, const Rect& cell, Image& image, const std::string& name) {
    canvas.setColour("#00000014");
    cairo_rectangle(canvas, cell.x, cell.y, image.width(), image.height());
    cairo_fill(canvas);
    cairo_set_source_surface(canvas, cairo_get_target(Canvas(image)), cell.x, cell.y);
    cairo_paint(canvas);

    canvas.setColour("#000000a0");
    cairo_rectangle(canvas, cell.x, cell.bottom() - LABEL_HEIGHT, cell.width, LABEL_HEIGHT);
    cairo_fill(canvas);
    canvas.setColour("#ffffff");
    cairo_move_to(canvas, cell.x + 2, cell.bottom() - 4);
    cairo_show_text(canvas, name.c_str());
}

} // namespace

Image contactSheet(const Paths& sources, const SheetStyle& style) {
    const auto drawings = drawingsToShow(sources, style);
    auto images = renderAll(drawings);
    const auto cells = layOut(drawings, images, style.width);

    // Without any cells the sheet is still GAP by GAP pixels, since Image refuses to be empty.
    Size size{GAP, GAP};
    for (const Rect& cell : cells)
        size = {std::max(size.width, cell.right() + GAP), std::max(size.height, cell.bottom() + GAP)};
    Image sheet(size.width, size.height);
    const Canvas canvas(sheet);
    chooseLabelFont(canvas);
    canvas.setColour(style.background);
    cairo_paint(canvas);
    for (std::size_t i = 0; i < cells.size(); ++i)
        drawCell(canvas, cells[i], images[i], drawings[i].name);
    // A grey source has no saturation, so this takes the colour from what is already drawn but
    // keeps its brightness. It has to come after the last cell.
    if (style.grey) {
        cairo_set_operator(canvas, CAIRO_OPERATOR_HSL_SATURATION);
        canvas.setColour("#808080");
        cairo_paint(canvas);
    }
    return sheet;
}

} // namespace bake
