// What the game and the design expect of the shipped level files. How hard they are is measured by
// `playtest levels`; see docs/levels.md.

#include "core/controllers/LevelController.h"
#include "support/TestDevice.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>

namespace harvelle {
namespace {

using testing::AllOf;
using testing::AnyOf;
using testing::Each;
using testing::Ge;
using testing::Le;

constexpr int SIZE = Constants::SIZE_BOARD_COLS;
// Bonus files are numbered from 0 as well, so there is one more of them than this.
constexpr int LAST_BONUS_LEVEL = 6;

/// A place in a level file's grids. Outside them there are only gaps.
struct Cell {
    int row;
    int column;

    Cell operator+(Cell step) const { return {row + step.row, column + step.column}; }
    Cell operator-(Cell step) const { return {row - step.row, column - step.column}; }
    // Compares by row and then by column. std::set<Cell> needs the order, and comparing lists of
    // cells needs the equality.
    auto operator<=>(const Cell&) const = default;
    friend std::ostream& operator<<(std::ostream& out, Cell cell) {
        return out << '(' << cell.row << ',' << cell.column << ')';
    }
};

// Steps to add or subtract: `cell - DOWN` is the cell above.
constexpr Cell DOWN{1, 0};
constexpr Cell RIGHT{0, 1};

/// Row by row from the top, the order in which a start board is filled.
std::vector<Cell> cellsWhere(const std::function<bool(Cell)>& holds) {
    std::vector<Cell> cells;
    for (int row = 0; row < SIZE; ++row)
        for (int column = 0; column < SIZE; ++column)
            if (holds({row, column}))
                cells.push_back({row, column});
    return cells;
}

// Has to stay an aggregate: `read` fills the base with the parsed level and then the name, both in
// one pair of braces.
struct LevelFile : Level {
    std::string name;

    template <class Code>
    static Code at(const Grid<Code>& grid, Cell cell) {
        // Rows count from the first visible one, while the grid also stores rows above it. The
        // tests step off the edge freely, so a cell outside gets the zero value of its code, and
        // for tiles that value has to be TILE_PASS_THROUGH if the outside is to count as a gap.
        const bool inside = cell.row >= 0 && cell.row < SIZE && cell.column >= 0 && cell.column < SIZE;
        return inside ? grid[Constants::FIRST_VISIBLE_ROW + cell.row][cell.column] : Code{};
    }

    TileType tile(Cell cell) const { return at(mapTiles, cell); }
    ItemType item(Cell cell) const { return at(mapItems, cell); }
    OverlayType cover(Cell cell) const { return at(overlay, cell); }

    bool isGap(Cell cell) const { return tile(cell) == TILE_PASS_THROUGH; }
    // Only gaps and rocks close a cell. One with an ice cube, a flower or a cover still counts as
    // open.
    bool isOpen(Cell cell) const { return !isGap(cell) && item(cell) != ITEM_ROCK; }
    bool isDirty(Cell cell) const { return tile(cell) == TILE_DIRTY || tile(cell) == TILE_SEMI_DIRTY; }
    bool drops(ItemType kind) const { return std::ranges::count(availableItems, kind) > 0; }

    // A kind belongs to the level if it can fall in or if it stands on the board from the start.
    bool has(ItemType kind) const {
        return drops(kind) || !cellsWhere([&](Cell cell) { return item(cell) == kind; }).empty();
    }
    bool has(OverlayType kind) const {
        return !cellsWhere([&](Cell cell) { return cover(cell) == kind; }).empty();
    }
    std::vector<Cell> dirt() const {
        return cellsWhere([&](Cell cell) { return isDirty(cell); });
    }

    /// Whether three open cells in a line include this one.
    bool canBeMatched(Cell cell) const {
        for (const Cell step : {DOWN, RIGHT})
            for (const Cell middle : {cell - step, cell, cell + step})
                if (isOpen(middle - step) && isOpen(middle) && isOpen(middle + step))
                    return true;
        return false;
    }
};

// GoogleTest builds a new fixture for each test, so every test parses all the files afresh and
// cannot disturb another.
class LevelSet : public testing::Test {
protected:
    LevelSet() {
        // Read in order from 0 without a break, so `numbered[id]` is the level with that id. The
        // tests below index it that way.
        for (int id = 0; id <= Constants::MAX_LEVEL_ID; ++id)
            numbered.push_back(read("level", id));
        // `all` has the numbered levels first and the bonus levels after them. Its index is not an
        // id.
        all = numbered;
        for (int id = 0; id <= LAST_BONUS_LEVEL; ++id)
            all.push_back(read("bonus", id));
    }

    LevelFile read(std::string_view prefix, int id) const {
        const std::string name = fmt::format("{}{}.xml", prefix, id);
        // Puts the file's name in front of any error. The id alone would not do, as a numbered
        // level and a bonus level can share it. `value()` throws as well when there is nothing to
        // read, so a missing file ends up here too.
        try {
            return {LevelController::parse(id, device.files.read("media/levels/" + name).value()), name};
        } catch (const std::exception& error) {
            throw std::runtime_error(name + ": " + error.what());
        }
    }

    support::TestDevice device;
    std::vector<LevelFile> numbered;
    std::vector<LevelFile> all;
};

TEST_F(LevelSet, BossesAndBonusLevelsRunOnTheClockAndTheRestOnMoves) {
    // A missing file already fails in the constructor, so this catches one that lies in the folder
    // but that no id reaches.
    EXPECT_EQ(device.files.list("media/levels").size(), all.size());

    // Checked against the bonus levels too, whose ids end at 6 and so never match one of these.
    const std::set bosses{13, 26, 39, 52, 65, 78, 91, 103, 120};
    for (const LevelFile& level : all) {
        SCOPED_TRACE(level.name);
        const bool isBonus = level.name.starts_with("bonus");
        EXPECT_EQ(level.isBonusLevel(), isBonus);
        EXPECT_EQ(level.isBossLevel(), bosses.contains(level.levelId));
        if (level.isBossLevel()) {
            EXPECT_THAT(level.time, AllOf(Ge(25), Le(50)));
            EXPECT_THAT(level.goalAmount, AllOf(Ge(100), Le(210)));
        } else if (isBonus && level.levelId > 0) {
            // `bonus0` is left out here: it counts moves and is checked in the branch below.
            EXPECT_THAT(level.time, AllOf(Ge(30), Le(45)));
        } else {
            EXPECT_THAT(level.maxMoves, AllOf(Ge(1), Le(55)));
        }
        EXPECT_GT(level.starsScore[0], 0);
        // Each star has to cost more than the one before, or two would be won at once.
        EXPECT_GT(level.starsScore[1], level.starsScore[0]);
        EXPECT_GT(level.starsScore[2], level.starsScore[1]);
    }
}

TEST_F(LevelSet, BoardsHoldOnlyWhatTheGameCanPlay) {
    for (const LevelFile& level : all) {
        SCOPED_TRACE(level.name);
        EXPECT_GE(level.availableItems.size(), 4u);
        for (const Cell cell : cellsWhere([](Cell) { return true; })) {
            const ItemType item = level.item(cell);
            // An implication written as an "or": each cell of the top row has to be a gap.
            EXPECT_TRUE(cell.row > 0 || level.isGap(cell)) << cell;
            EXPECT_NE(level.tile(cell), TILE_EMPTY) << cell;
            // `isOpen` looks for gaps and rocks only. A blocked tile without a rock would pass for
            // open in the tests below.
            EXPECT_TRUE(level.tile(cell) != TILE_BLOCKED || item == ITEM_ROCK) << cell;
            // The ranges lean on the order of the enumerators. A new kind that is put between
            // their ends is let through without a word here.
            EXPECT_THAT(item, AnyOf(Le(ITEM_SPARKLING), ITEM_ICECUBE, ITEM_FLOWER, ITEM_ROCK, ITEM_FRUIT,
                                    ITEM_PLANT_WITHERED, ITEM_EGG, ITEM_EGG_2,
                                    AllOf(Ge(ITEM_SPARKLING_BROCCOLI), Le(ITEM_LICORICE_MONSTER))))
                << cell;
            if (item == ITEM_ICECUBE || item == ITEM_LICORICE_MONSTER) {
                EXPECT_NE(level.cover(cell), OVERLAY_ICE) << cell;
            }
        }
    }
}

TEST_F(LevelSet, EveryOpenCellIsFilledFromAboveOrFromTheSide) {
    for (const LevelFile& level : all) {
        // cellsWhere goes from the top row down, so whatever could feed a cell from the row above
        // has been decided before the cell's own turn.
        std::set<Cell> filled;
        for (const Cell cell : cellsWhere([&](Cell cell) { return level.isOpen(cell); })) {
            // Pieces fall through gaps, so the search goes up past them. It ends at a cell, which
            // must itself be filled, or above the grid, where new pieces come from. A rock ends it
            // too and is never in `filled`.
            Cell above = cell - DOWN;
            while (above.row >= 0 && level.isGap(above))
                above = above - DOWN;
            // A piece can also come diagonally, from above a neighbour that is no gap. Under a
            // rock at (4,3), the cell (5,3) is filled if (4,2) is filled and (5,2) is a rock or a
            // piece.
            const auto slidesPast = [&](Cell side) {
                return !level.isGap(side) && filled.contains(side - DOWN);
            };
            // A cell that fails stays out of `filled`, so the cells that depend on it are reported
            // as well.
            if (above.row < 0 || filled.contains(above) || slidesPast(cell - RIGHT) ||
                slidesPast(cell + RIGHT))
                filled.insert(cell);
            else
                ADD_FAILURE() << level.name << ": nothing can fall into " << cell;
        }
    }
}

// A drawn piece avoids a pair to its left, a pair above it, and a preset pair to its right or below it.
// That leaves one way to a ready run: a line that ends in a preset piece.
TEST_F(LevelSet, NoBoardCanStartWithARun) {
    for (const LevelFile& level : all) {
        // A sparkling vegetable matches the plain one, so both get the same kind. The subtraction
        // works because the two ranges list the vegetables in the same order.
        const auto kindAt = [&](Cell cell) {
            const ItemType item = level.item(cell);
            const bool sparkles = item >= ITEM_SPARKLING_BROCCOLI && item <= ITEM_SPARKLING_WATER;
            return sparkles ? ItemType(item - ITEM_SPARKLING_BROCCOLI + ITEM_BROCCOLI) : item;
        };
        const auto isVegetable = [](ItemType kind) { return kind >= ITEM_BROCCOLI && kind <= ITEM_WATER; };

        for (const Cell last : cellsWhere([&](Cell cell) { return level.isOpen(cell); })) {
            const ItemType kind = kindAt(last);
            // Other preset pieces do not form runs, and a cell that is still to be drawn cannot be
            // the preset end of a line.
            if (!isVegetable(kind) && kind != ITEM_EGG && kind != ITEM_EGG_2)
                continue;
            // Whether the cell could hold `kind` once the board is dealt: it is preset to it, or
            // it is drawn and the level drops that kind.
            const auto mayMatch = [&](Cell cell) {
                const ItemType other = kindAt(cell);
                const bool isDrawn = other == ITEM || other == ITEM_WHEEL || other == ITEM_SPARKLING;
                return level.isOpen(cell) && (other == kind || (isDrawn && level.drops(kind)));
            };
            // Lines that end here from above and from the left. Those that go on to the right or
            // down are looked at from their own last cell.
            for (const Cell step : {DOWN, RIGHT}) {
                const Cell middle = last - step;
                const Cell first = middle - step;
                // The one such line that dealing rules out: a drawn piece before a preset pair.
                // ITEM, broccoli, broccoli passes, but broccoli, ITEM, broccoli does not, because
                // the middle piece is drawn without a look at both sides. The raw items are
                // compared, so a pair with a sparkling piece in it is not excused.
                const bool isAvoided =
                    level.item(first) == ITEM && level.item(middle) == kind && level.item(last) == kind;
                EXPECT_FALSE(mayMatch(first) && mayMatch(middle) && !isAvoided)
                    << level.name << ": " << first << " to " << last;
            }
        }
    }
}

TEST_F(LevelSet, EveryGoalNeedsAMoveAndCanBeReached) {
    // The goals that are met by clearing a piece which stands on the board. The keys have to match
    // the last three cases of the switch, or `at` throws.
    const std::map<Level::GoalType, ItemType> toRemove{{Level::LICORICE, ITEM_LICORICE_MONSTER},
                                                       {Level::FLOWER, ITEM_FLOWER},
                                                       {Level::COOKIE, ITEM_PLANT_WITHERED}};
    for (const LevelFile& level : all) {
        SCOPED_TRACE(level.name);
        switch (level.goalType) {
        case Level::SCORE:
        case Level::BOSS:
            EXPECT_GT(level.goalAmount, 0);
            break;
        case Level::PRALINE:
            EXPECT_GT(level.goalAmount, 0);
            EXPECT_TRUE(level.drops(ITEM_EGG) || level.drops(ITEM_EGG_2));
            break;
        case Level::BONUS:
            EXPECT_TRUE(level.drops(ITEM_APPLE_COIN));
            break;
        case Level::FRUIT:
            EXPECT_GT(level.fruits, 0);
            EXPECT_GE(level.goalAmount, level.fruits);
            // New chickens come down any column, and leave only by the bottom row.
            for (const Cell cell : cellsWhere([&](Cell cell) { return !level.isGap(cell); })) {
                // This leaves no room for rocks in such a level: each cell that is no gap must be
                // open, and so must the foot of its column.
                EXPECT_TRUE(level.isOpen(cell) && level.isOpen({SIZE - 1, cell.column})) << cell;
                // A chicken that starts in the bottom row would be home without a move.
                EXPECT_FALSE(cell.row == SIZE - 1 && level.item(cell) == ITEM_FRUIT) << cell;
            }
            break;
        case Level::SLIME:
            EXPECT_FALSE(level.dirt().empty());
            // Dirt needs a match on its own cell, while the targets in the next case need one
            // beside them.
            for (const Cell cell : level.dirt())
                EXPECT_TRUE(level.canBeMatched(cell)) << cell;
            break;
        case Level::LICORICE:
        case Level::FLOWER:
        case Level::COOKIE:
            // Has to stay in the last case. A label after it would jump past the initialisation of
            // `targets`, which C++ does not allow.
            const auto targets = cellsWhere([&](Cell cell) {
                return !level.isGap(cell) && level.item(cell) == toRemove.at(level.goalType);
            });
            EXPECT_FALSE(targets.empty());
            for (const Cell cell : targets)
                EXPECT_TRUE(
                    std::ranges::any_of(std::array{cell - DOWN, cell + DOWN, cell - RIGHT, cell + RIGHT},
                                        [&](Cell beside) { return level.canBeMatched(beside); }))
                    << cell;
            break;
        }
    }
}

TEST_F(LevelSet, BoardsDifferAndGoalsTakeTurns) {
    // Only the three grids are compared, so two levels with the same board fail even if their
    // goals or drops differ. The name reported is that of the later one.
    std::set<std::tuple<Grid<TileType>, Grid<ItemType>, Grid<OverlayType>>> boards;
    for (const LevelFile& level : all)
        EXPECT_TRUE(boards.emplace(level.mapTiles, level.mapItems, level.overlay).second) << level.name;

    // Walks the goals as numbers from SCORE up to, but not including, BONUS, so it depends on the
    // order of the enumerators.
    for (int goal = Level::SCORE; goal < Level::BONUS; ++goal)
        EXPECT_GE(std::ranges::count(numbered, goal, &Level::goalType), 8) << "goal " << goal;

    // Looks at three levels in a row, the first of them being 7, 8 and 9. Before that the same
    // goal may come more than twice running.
    for (int id = 9; id <= Constants::MAX_LEVEL_ID; ++id) {
        const Level::GoalType goal = numbered[id].goalType;
        EXPECT_FALSE(numbered[id - 1].goalType == goal && numbered[id - 2].goalType == goal)
            << "level " << id;
    }
}

TEST_F(LevelSet, EachElementIsIntroducedAlone) {
    using Shows = std::function<bool(const LevelFile&)>;
    // Each kind picks its own overload of `has`, so pieces and covers can stand in one list.
    const auto any = [](auto... kinds) -> Shows {
        return [=](const LevelFile& level) { return (level.has(kinds) || ...); };
    };
    const std::map<int, Shows> byFirstLevel{
        {3, any(ITEM_SPARKLING, ITEM_WHEEL, ITEM_HORSESHOE)},
        {4, any(ITEM_FRUIT)},
        {6, any(ITEM_ROCK)},
        {9, [](const LevelFile& level) { return !level.dirt().empty(); }},
        {15, any(ITEM_ICECUBE)},
        {25, any(ITEM_PLANT_WITHERED)},
        {29, any(OVERLAY_FENCE)},
        {38, any(ITEM_FLOWER)},
        {53, any(ITEM_LICORICE_MONSTER)},
        {68, any(OVERLAY_ICE)},
        {92, any(ITEM_EGG, ITEM_EGG_2)},
    };
    for (const auto& [id, shows] : byFirstLevel) {
        // The first level that shows the element. If none does, the difference is the number of
        // levels, which is no id in the map, so the check fails.
        EXPECT_EQ(std::ranges::find_if(numbered, shows) - numbered.begin(), id);
        // Alone means without any other element of the map, even one that came earlier: level 25
        // has withered plants but no rocks.
        for (const auto& [otherId, showsOther] : byFirstLevel)
            EXPECT_TRUE(otherId == id || !showsOther(numbered[id])) << "level " << id << " and " << otherId;
    }
}

TEST_F(LevelSet, SevenLevelsHaveATutorial) {
    std::map<std::string, int> tutorials;
    for (const LevelFile& level : all)
        if (level.tutorial != 0)
            tutorials[level.name] = level.tutorial;
    // Comparing whole maps also catches a tutorial on a level that should have none, bonus levels
    // included.
    EXPECT_EQ(tutorials, (std::map<std::string, int>{{"level1.xml", 1},
                                                     {"level9.xml", 14},
                                                     {"level25.xml", 18},
                                                     {"level38.xml", 13},
                                                     {"level53.xml", 21},
                                                     {"level68.xml", 12},
                                                     {"level92.xml", 22}}));
}

TEST_F(LevelSet, TutorialLevelsFitTheCellsThatTheirTutorialsShow) {
    struct Lesson {
        int id;
        // The swap that the tutorial shows. In level 1 the piece at (5,5) goes down to (6,5) and
        // completes (6,3) and (6,4).
        Cell from, to;
        std::vector<Cell> completes; ///< the pair that the moved piece joins
        // Means nothing where `subjectCells` is empty; the lessons for levels 1 and 68 leave both
        // out.
        ItemType subject;
        std::vector<Cell> subjectCells;
    };
    // In level 38 the piece moves to (6,3) and fills column 3 from row 5 to 7, right above the
    // flower at (8,3). In level 92 the subject is the moved piece itself, so the pair it joins has
    // to be eggs as well.
    const Lesson lessons[] = {
        {1, {5, 5}, {6, 5}, {{6, 3}, {6, 4}}},
        {25, {4, 5}, {5, 5}, {{5, 3}, {5, 4}}, ITEM_PLANT_WITHERED, {{6, 3}, {6, 4}, {6, 5}}},
        {38, {6, 4}, {6, 3}, {{5, 3}, {7, 3}}, ITEM_FLOWER, {{8, 3}}},
        {53, {3, 3}, {4, 3}, {{4, 1}, {4, 2}}, ITEM_LICORICE_MONSTER, {{5, 2}, {5, 3}, {5, 4}, {5, 5}}},
        {68, {3, 4}, {4, 4}, {{5, 4}, {6, 4}}},
        {92, {5, 5}, {4, 5}, {{4, 3}, {4, 4}}, ITEM_EGG, {{5, 5}}},
    };
    for (const Lesson& lesson : lessons) {
        const LevelFile& level = numbered[lesson.id];
        SCOPED_TRACE(level.name);
        const ItemType moved = level.item(lesson.from);
        // A drawn piece would differ from one deal to the next, and the shown move would work only
        // by chance.
        EXPECT_NE(moved, ITEM);
        EXPECT_THAT((std::array{level.cover(lesson.from), level.cover(lesson.to)}), Each(OVERLAY_NONE));
        for (const Cell cell : lesson.completes)
            EXPECT_EQ(level.item(cell), moved) << cell;
        for (const Cell cell : lesson.subjectCells)
            EXPECT_EQ(level.item(cell), lesson.subject) << cell;
    }

    // The first level is laid out completely, with no open cell left to chance.
    const LevelFile& first = numbered[1];
    EXPECT_TRUE(
        cellsWhere([&](Cell cell) { return first.isOpen(cell) && first.item(cell) == ITEM; }).empty());
    // This cell is part of the pair that the lesson completes, so the shown match reaches the ice.
    EXPECT_EQ(numbered[68].cover({6, 4}), OVERLAY_ICE);
    EXPECT_EQ(
        numbered[9].dirt(), cellsWhere([](Cell cell) {
            // Two pairs of rows and two pairs of columns: four blocks of two by two cells. Both
            // lists come from cellsWhere and so have the same order.
            return std::set{3, 4, 6, 7}.contains(cell.row) && std::set{2, 3, 6, 7}.contains(cell.column);
        }));
}

} // namespace
} // namespace harvelle
