/*
 * Turns the XML text of a level into a checked Level. LevelController::parse hands each part of
 * the document to a reader, and a reader that meets bad data leaves through refuse, so a Level
 * comes back only when its checks have all passed. Numbers go through toNumber, which bounds them
 * before they are cast or stored. getLevel adds the file access around this and turns a refusal
 * into a log entry and a null result.
 */
#include "core/controllers/LevelController.h"

#include "core/util/Log.h"
#include "core/util/Util.h"

#include <pugixml.hpp>

#include <algorithm>
#include <charconv>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "LevelController";
// The file lists the visible rows only; readGrid fills the rows above them itself.
constexpr int FILE_ROWS = Constants::SIZE_BOARD_ROWS - Constants::FIRST_VISIBLE_ROW;

/// Far above any sensible limit, amount or score, and far enough below the int range to add to.
constexpr int LARGEST_NUMBER = 100'000'000;

// Being noreturn, it lets the readers go on after a failed check without a return value of their
// own. getLevel catches the exception.
template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> reason, Args&&... args) {
    throw std::runtime_error(fmt::format(reason, std::forward<Args>(args)...));
}

/// Blanks around the digits are ignored, and an empty text is 0.
template <class Number>
Number toNumber(std::string_view text, std::string_view what) {
    constexpr std::string_view BLANKS = " \t\r\n";
    // The blanks are cut off by hand, because std::from_chars skips no leading white space.
    const std::size_t first = text.find_first_not_of(BLANKS);
    if (first == std::string_view::npos)
        return 0;
    const char* end = text.data() + text.find_last_not_of(BLANKS) + 1;
    // std::from_chars leaves this untouched when it fails, so the range test below needs the
    // starting value.
    Number number = 0;
    const auto [stop, error] = std::from_chars(text.data() + first, end, number);
    // Written so that a real that is not a number fails it too.
    const bool inRange = number >= -LARGEST_NUMBER && number <= LARGEST_NUMBER;
    // The end must be reached as well: "12a" stops at the letter, and "3.5" read as a whole number
    // stops at the point, though neither sets an error.
    if (error != std::errc{} || stop != end || !inRange)
        refuse("a value is not {} in range", what);
    return number;
}

int toNumber(std::string_view text) {
    return toNumber<int>(text, "a whole number");
}

// pugixml gives an empty text for a missing attribute, so that reads as 0, just like one that is
// written as 0.
int attribute(pugi::xml_node node, const char* name) {
    return toNumber(node.attribute(name).value());
}

double realAttribute(pugi::xml_node node, const char* name) {
    return toNumber<double>(node.attribute(name).value(), "a number");
}

constexpr bool within(int code, int first, int last) {
    return code >= first && code <= last;
}

bool isTile(int code) {
    return code == TILE_PASS_THROUGH || code == TILE_NORMAL || code == TILE_EMPTY || code == TILE_DIRTY ||
           code == TILE_SEMI_DIRTY || code == TILE_BLOCKED;
}

// The ranges lean on the order of the ItemType values. A new kind placed between two of these
// bounds is accepted here without any change to this function.
bool isPreset(int code) {
    return within(code, ITEM, ITEM_SPARKLING) || within(code, ITEM_ICECUBE, ITEM_FLOWER) ||
           within(code, ITEM_ROCK, ITEM_PLANT_WITHERED) || within(code, ITEM_EGG, ITEM_EGG_3) ||
           within(code, ITEM_WHEEL_POTATO, ITEM_WHEEL_BROCCOLI) ||
           within(code, ITEM_SPARKLING_BROCCOLI, ITEM_APPLE_COIN);
}

bool isOverlay(int code) {
    return within(code, OVERLAY_NONE, OVERLAY_FENCE);
}

bool canFallIn(int code) {
    return within(code, ITEM_BROCCOLI, ITEM_WATER) || within(code, ITEM_EGG, ITEM_EGG_2) ||
           code == ITEM_APPLE_COIN;
}

std::vector<int> readRow(std::string_view text) {
    std::vector<int> codes;
    // The start may equal the size, so that the text after a last comma counts too: "1,2," gives
    // 1, 2 and 0. An empty row gives a single 0. readGrid then refuses a row with the wrong count.
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        codes.push_back(toNumber(text.substr(start, comma - start)));
        start = comma + 1;
    }
    return codes;
}

// The code type is deduced from hiddenRows, so TILE_NORMAL makes a grid of tiles. Each code is
// tested with isKnown while it is still a plain int, and cast only after that.
template <class Code>
Grid<Code> readGrid(pugi::xml_node root, const char* name, Code hiddenRows, bool (*isKnown)(int)) {
    const auto rows = root.child(name).children("row");
    if (std::distance(rows.begin(), rows.end()) != FILE_ROWS)
        refuse("<{}> does not have {} rows", name, FILE_ROWS);

    Grid<Code> grid;
    for (auto& row : grid)
        row.fill(hiddenRows);
    // The file's first row lands here, below the hidden rows filled above. The exact row count
    // checked at the start keeps this index inside the grid.
    int rowIndex = Constants::FIRST_VISIBLE_ROW;
    for (const pugi::xml_node row : rows) {
        const std::vector<int> codes = readRow(row.text().get());
        // This has to come before the copy, which writes as many codes as were read into an array
        // of fixed width.
        if (codes.size() != Constants::SIZE_BOARD_COLS)
            refuse("a row of <{}> does not have {} codes", name, Constants::SIZE_BOARD_COLS);
        if (const auto unknown = std::ranges::find_if_not(codes, isKnown); unknown != codes.end())
            refuse("<{}> has the unknown code {}", name, *unknown);
        std::ranges::transform(codes, grid[rowIndex++].begin(), [](int code) { return Code(code); });
    }
    return grid;
}

// Exactly one of the two limits must be positive; zero and negative numbers count as absent and
// are stored as NO_LIMIT. With 20 moves and a time of 0, maxMoves becomes 20 and time -1, and
// Level::isTimed, which looks at maxMoves alone, answers false.
void readLimit(pugi::xml_node root, Level& level) {
    const int moves = attribute(root, "moves");
    const double time = realAttribute(root, "time");
    if (moves <= 0 && time <= 0)
        refuse("there is neither a move limit nor a time limit");
    if (moves > 0 && time > 0)
        refuse("there is both a move limit and a time limit");
    // The clock counts whole seconds, and would have none to count.
    if (time > 0 && time < 1)
        refuse("the time limit is under a second");
    level.maxMoves = moves > 0 ? moves : Level::NO_LIMIT;
    level.time = time > 0 ? time : Level::NO_LIMIT;
}

void readGoal(pugi::xml_node goals, Level& level) {
    // Without this test a missing element would read as type 0 and amount 0, and pass for a score
    // goal.
    if (!goals)
        refuse("<goals> is missing");
    const int type = attribute(goals, "type");
    if (!within(type, Level::SCORE, Level::BONUS))
        refuse("the goal type {} is unknown", type);
    level.goalType = Level::GoalType(type);
    level.goalAmount = attribute(goals, "amount");
    if (level.goalAmount < 0)
        refuse("the goal amount is negative");
}

// The scores keep the file's order, which Level::starsFor depends on. With 100, 200 and 300, a
// score of 250 fails the third, meets the second and earns 2 stars.
std::array<int, 3> readStars(pugi::xml_node stars) {
    std::vector<int> scores;
    for (const pugi::xml_node star : stars.children("star"))
        scores.push_back(toNumber(star.text().get()));
    if (scores.size() != 3)
        refuse("<stars> does not have 3 scores");
    return {scores[0], scores[1], scores[2]};
}

std::vector<ItemType> readAvailable(pugi::xml_node available) {
    std::vector<ItemType> kinds;
    for (const pugi::xml_node item : available.children("item")) {
        // The text must be exactly "true". Anything else skips the entry before its type is looked
        // at, so an entry that is switched off cannot make the level fail.
        if (std::string_view(item.text().get()) != "true")
            continue;
        const int code = attribute(item, "type");
        if (!canFallIn(code))
            refuse("<available> has the unknown kind {}", code);
        kinds.push_back(ItemType(code));
    }
    if (kinds.empty())
        refuse("no kind of piece is available");
    return kinds;
}

} // namespace

Level LevelController::parse(int id, std::string_view xml) {
    pugi::xml_document document;
    if (const auto result = document.load_buffer(xml.data(), xml.size()); !result)
        refuse("malformed XML: {}", result.description());
    const pugi::xml_node root = document.child("level");
    if (!root)
        refuse("<level> is missing");

    Level level;
    level.levelId = id;
    level.tutorial = attribute(root, "tutorial");
    readLimit(root, level);
    readGoal(root.child("goals"), level);
    level.starsScore = readStars(root.child("stars"));
    level.availableItems = readAvailable(root.child("available"));
    level.mapTiles = readGrid(root, "tiles", TILE_NORMAL, isTile);
    level.mapItems = readGrid(root, "initial_items", ITEM, isPreset);
    level.overlay = readGrid(root, "overlay", OVERLAY_NONE, isOverlay);
    // Counted only once mapItems has been read.
    for (const auto& row : level.mapItems)
        level.fruits += static_cast<int>(std::ranges::count(row, ITEM_FRUIT));
    return level;
}

std::shared_ptr<Level> LevelController::getLevel(int id, bool isBonusLevel) {
    const std::string path = fmt::format("media/levels/{}{}.xml", isBonusLevel ? "bonus" : "level", id);
    const std::optional<std::string> xml = Util::device().files.read(path);
    if (!xml)
        return nullptr;
    try {
        auto level = std::make_shared<Level>(parse(id, *xml));
        // Thrown inside the try block on purpose, so that it is logged like a refusal from parse.
        // The reverse is allowed: a bonus level may have another goal.
        if (level->isBonusLevel() && !isBonusLevel)
            refuse("only a bonus level can have the coin goal");
        return level;
    } catch (const std::runtime_error& error) {
        Log::d(TAG, "{} cannot be played: {}", path, error.what());
        return nullptr;
    }
}

} // namespace harvelle
