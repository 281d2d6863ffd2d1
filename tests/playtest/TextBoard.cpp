/*
 * Plays small boards written as text and writes the current board back in the same notation.
 * TextLevel::xml pads the drawing to a full board and encodes it as a level file; open puts that
 * file in place of a fixed level and starts it. Cells given to swap and tapCell count from the
 * drawing's top, so inFile shifts them down to where it lies. These calls and picture need the
 * size that open has noted, so open or play must come first.
 */
#include "playtest/TextBoard.h"

#include "core/entities/Booster.h"
#include "core/objects/Plant.h"
#include "core/objects/Wheel.h"
#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"

#include <fmt/format.h>

#include <sstream>

namespace playtest {

using namespace harvelle;

namespace {

constexpr int SIZE = BoardView::SIZE;
// Serves both as the stored progress and as the number of the level file that is replaced, so the
// two agree.
constexpr int LEVEL = 2;
using Rows = std::vector<std::vector<std::string>>;

// Read in both directions: itemCode looks up the letter, wordFor the type. Each type should
// therefore appear once.
const std::map<char, ItemType> LETTERS{
    {'H', ITEM_HORSESHOE},      {'$', ITEM_APPLE_COIN},      {'e', ITEM_EGG},
    {'E', ITEM_EGG_2},          {'K', ITEM_EGG_3},           {'C', ITEM_FRUIT},
    {'R', ITEM_ROCK},           {'I', ITEM_ICECUBE},         {'F', ITEM_FLOWER},
    {'D', ITEM_PLANT_WITHERED}, {'L', ITEM_LICORICE_MONSTER}};

// "1 2 / 3" gives the rows {1, 2} and {3}. The slash must stand between blanks, as "1/2" would be
// a single word.
Rows parse(const std::string& text) {
    Rows rows(1);
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        if (word == "/")
            rows.emplace_back();
        else
            rows.back().push_back(word);
    }
    return rows;
}

int tileCode(const std::string& word) {
    if (word == ".")
        return TILE_PASS_THROUGH;
    // Two tildes are tested first, because a word that ends with "~~" also ends with "~".
    return word.ends_with("~~") ? TILE_DIRTY : word.ends_with('~') ? TILE_SEMI_DIRTY : TILE_NORMAL;
}

int itemCode(const std::string& word) {
    if (LETTERS.contains(word[0]))
        return LETTERS.at(word[0]);
    // What is neither a listed letter nor a digit, such as "?", becomes ITEM. Looking at word[1]
    // is valid for a word of one character too, where it yields the null character.
    const int kind = std::isdigit(word[0]) ? word[0] - '0' : ITEM;
    if (word[1] == 's')
        return kind == ITEM ? ITEM_SPARKLING : ITEM_SPARKLING_BROCCOLI + kind - ITEM_BROCCOLI;
    // The wheels of ITEM and broccoli have codes of their own; the other wheels are counted from
    // the potato's.
    if (word[1] == 'w' && kind <= ITEM_BROCCOLI)
        return kind == ITEM ? ITEM_WHEEL : ITEM_WHEEL_BROCCOLI;
    return word[1] == 'w' ? ITEM_WHEEL_POTATO + kind - ITEM_POTATO : kind;
}

int overlayCode(const std::string& word) {
    return word.find('*') != word.npos   ? OVERLAY_ICE
           : word.find('#') != word.npos ? OVERLAY_FENCE
                                         : OVERLAY_NONE;
}

std::string grid(const char* name, const Rows& rows, int (*code)(const std::string&)) {
    std::string text;
    for (const auto& row : rows) {
        std::vector<int> codes;
        std::ranges::transform(row, std::back_inserter(codes), code);
        text += fmt::format("<row>{}</row>", fmt::join(codes, ", "));
    }
    return fmt::format("<{0}>{1}</{0}>", name, text);
}

std::string wordFor(Item& item) {
    // Wheels are tested first, so a wheel is written "w" whatever isSpecial says.
    if (isVegetableKind(item.type()))
        return std::to_string(item.type()) + (as<Wheel>(&item) ? "w" : item.isSpecial() ? "s" : "");
    const char letter =
        std::ranges::find(LETTERS, item.type(), [](auto& entry) { return entry.second; })->first;
    const Plant* plant = as<Plant>(&item);
    // A plant's state counts up from its type, so a flower two stages on is written "F++".
    return letter + std::string(plant ? plant->state() - plant->type() : 0, '+');
}

std::string wordFor(const Tile& tile) {
    if (tile.isEmpty())
        return ".";
    // Marks follow the piece in a fixed order: ice, fence, dirt. Piece 3 under one level of ice on
    // half-dirty ground reads "3*~".
    return (tile.item() ? wordFor(*tile.item()) : "_") + std::string(tile.chocolateLevel(), '*') +
           (tile.isVerezBars() ? "#" : "") +
           (tile.type() == TILE_DIRTY ? "~~"
            : tile.isDirty()          ? "~"
                                      : "");
}

} // namespace

std::string TextLevel::xml() const {
    Rows rows = parse(board);
    if (roofed)
        rows.emplace(rows.begin(), SIZE, "R");
    // Empty rows on top push the drawing to the bottom: two drawn rows end up at SIZE - 2 and SIZE
    // - 1, with the roof at SIZE - 3. Drawing and roof together must not exceed SIZE rows, or the
    // unsigned difference wraps around.
    rows.insert(rows.begin(), SIZE - rows.size(), {});
    // Rows 1 and 2 are overwritten, so the roof has to lie at row 3 or lower, which allows SIZE -
    // 4 drawn rows at most. Swapping the two eggs of the last column lines up three "e" above
    // three "E".
    if (roofed && spareMove)
        std::ranges::copy(parse(". . . . . . e e E / . . . . . . E E e"), rows.begin() + 1);
    for (auto& row : rows)
        row.resize(SIZE, ".");

    std::string available;
    for (const int kind : kinds)
        available += fmt::format(R"(<item type="{}">true</item>)", kind);
    return fmt::format(R"(<level time="{}" moves="{}">{}{}{}<goals type="{}" amount="{}"/>)"
                       "<stars><star>100</star><star>1000</star><star>5000</star></stars>"
                       "<available>{}</available></level>",
                       time, moves, grid("tiles", rows, tileCode), grid("initial_items", rows, itemCode),
                       grid("overlay", rows, overlayCode), static_cast<int>(goal), amount, available);
}

TextBoard::TextBoard(const support::DeviceOptions& device)
    : Driver({.device = device, .store = {{"levelsCompleted", LEVEL}}}) {
    log.recording = false;
    start();
}

void TextBoard::open(const TextLevel& text) {
    const Rows rows = parse(text.board);
    rows_ = static_cast<int>(rows.size());
    // The first row sets the width that picture prints, so it should be as wide as any other.
    columns_ = static_cast<int>(rows.front().size());
    for (int type = BOOSTER_SICKLE; type <= BOOSTER_GIFT; ++type)
        Booster(static_cast<BoosterType>(type)).setInventory(2);
    const bool isBonus = text.goal == Level::BONUS;
    // The text must be in place before the level is started below, and its name must match the
    // kind of level that is started.
    files.texts[fmt::format("media/levels/{}{}.xml", isBonus ? "bonus" : "level", LEVEL)] = text.xml();
    isBonus ? bonus(LEVEL) : level(LEVEL);
}

void TextBoard::play(const TextLevel& level) {
    open(level);
    wait(3.5s);
}

void TextBoard::swap(Swap swap) {
    swipe(*this, {inFile(swap.from), inFile(swap.to)});
}

void TextBoard::tapCell(Cell cell) {
    tap(centreOf(inFile(cell)));
}

void TextBoard::pressBooster(BoosterType type) {
    press(fmt::format("booster_button_0{}", static_cast<int>(type)));
}

std::string TextBoard::picture() const {
    std::vector<std::string> rows;
    // Starting at the first drawn row leaves out the roof and the spare eggs, so the result can be
    // compared with a drawn board.
    for (int row = Constants::SIZE_BOARD_ROWS - rows_; row < Constants::SIZE_BOARD_ROWS; ++row) {
        std::vector<std::string> words;
        for (const Tile* tile : currentAttempt().board().row(row).first(columns_))
            words.push_back(wordFor(*tile));
        rows.push_back(fmt::format("{}", fmt::join(words, " ")));
    }
    return fmt::format("{}", fmt::join(rows, " / "));
}

int TextBoard::score() {
    return GameUI::getInstance().getScore();
}

int TextBoard::turnsLeft() {
    return GameUI::getInstance().getTurnsLeft();
}

Cell TextBoard::inFile(Cell cell) const {
    // With three rows drawn, row 0 becomes SIZE - 3 and row 2 becomes SIZE - 1.
    return {SIZE - rows_ + cell.row, cell.column};
}

} // namespace playtest
