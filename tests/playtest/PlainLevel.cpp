/*
 * Writes the XML of a simple level and puts it in place of a baked one, so that a test knows the
 * board it plays on. The text goes into Options before the Driver is made; after the start, the
 * level is entered and moves are swiped.
 */
#include "playtest/PlainLevel.h"

#include "playtest/MapPlay.h"

#include <fmt/core.h>

namespace playtest {

using namespace harvelle;

namespace {

// Writes one code for each cell, row by row with commas between columns; a cell in `given` goes
// before `otherwise`.
template <class Code>
std::string grid(const std::map<Cell, Code>& given, const std::function<int(Cell)>& otherwise) {
    std::string rows;
    for (int row = 0; row < BoardView::SIZE; ++row) {
        rows += "<row>";
        for (int column = 0; column < BoardView::SIZE; ++column) {
            const auto code = given.find({row, column});
            rows += column > 0 ? "," : "";
            rows += std::to_string(code != given.end() ? code->second : otherwise({row, column}));
        }
        rows += "</row>";
    }
    return rows;
}

} // namespace

std::string PlainLevel::file() const {
    // emplace keeps what is already there, so a piece set in `pieces` wins over those of the two
    // swaps.
    auto presets = pieces;
    for (const Cell cell : {Cell{4, 2}, Cell{4, 3}, CENTRE_SWAP.from})
        presets.emplace(cell, matched);
    for (const Cell cell : {Cell{0, 6}, Cell{0, 7}, CORNER_SWAP.from})
        presets.emplace(cell, ITEM_WATER);

    std::string kinds;
    for (int kind = ITEM_BROCCOLI; kind <= ITEM_WATER; ++kind)
        kinds += fmt::format(R"(<item type="{}">true</item>)", kind);

    // Only one limit applies: with `seconds` above 0 the moves are unlimited, otherwise the time
    // is.
    return fmt::format(R"(<level moves="{}" time="{}" tutorial="{}">
  <tiles>{}</tiles><initial_items>{}</initial_items><overlay>{}</overlay>
  <goals type="{}" amount="{}"/>
  <stars><star>{}</star><star>{}</star><star>{}</star></stars>
  <available>{}</available>
</level>)",
                       seconds > 0 ? Level::NO_LIMIT : moves, seconds > 0 ? seconds : Level::NO_LIMIT,
                       tutorial, grid(tiles, [](Cell) { return TILE_NORMAL; }),
                       grid(presets, [](Cell cell) { return 1 + (2 * cell.row + cell.column) % 5; }),
                       grid<int>({}, [](Cell) { return OVERLAY_NONE; }), int{goal}, amount, stars[0],
                       stars[1], stars[2], kinds);
}

Options withLevel(const PlainLevel& level, const platform::MemoryStore::Values& store) {
    // With one level completed, level 2 is the next to play.
    Options options = progress(1, 3, store);
    if (level.goal == Level::BONUS) {
        for (int number = 1; number <= 6; ++number)
            options.files[fmt::format("media/levels/bonus{}.xml", number)] = level.file();
    } else {
        options.files["media/levels/level2.xml"] = level.file();
    }
    return options;
}

void enterLevel(Driver& game) {
    game.level(2);
    game.wait(3s);
}

void makeMove(Driver& game, Swap swap) {
    swipe(game, swap);
    settle(game);
    // The box with the result needs more time after the board has come to rest.
    if (levelIsOver())
        game.wait(1.5s);
}

} // namespace playtest
