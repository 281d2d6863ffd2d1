/*
 * Turns lines of text into steps of a game, one line per call of execute. The first word picks the
 * step: preparations fill the options from which the Driver is built, "start" builds it, and
 * actions then drive it. Actions that succeed are remembered, so that the first "shot" can build
 * the game anew with drawing on and replay them. Bad input of the script's own kinds is reported
 * by throwing Failure.
 */
#include "playtest/Script.h"

#include "playtest/BoardPlay.h"
#include "playtest/State.h"

#include <sstream>
#include <utility>

namespace playtest {
namespace {

/// The words of one line.
class Words {
public:
    explicit Words(const std::string& line) : stream_(line) {}

    // Reads one word, skipping the blanks before it, and converts it to T. A missing word and one
    // that does not convert fail alike.
    template <class T>
    T next() {
        T value{};
        if (!(stream_ >> value))
            throw Failure("an argument is missing or malformed");
        return value;
    }

    // Braces evaluate their parts from left to right, so x is read before y. Parentheses of a
    // function call would not promise that order.
    Point point() { return {next<double>(), next<double>()}; }

    Cell cell() { return {next<int>(), next<int>()}; }

    Seconds seconds() {
        const Seconds time{next<double>()};
        if (time < 0s)
            throw Failure("time does not run backwards");
        return time;
    }

    /// All that is left, blanks within it included.
    std::string rest() {
        // The first word is required, so an empty rest is a Failure. Given "  my  folder  ", this
        // yields "my  folder": the blanks in front and behind go, those between stay. If only
        // blanks follow the word, the search finds nothing and npos + 1 wraps to 0, which erases
        // them all.
        std::string text = next<std::string>();
        if (std::string more; std::getline(stream_, more))
            text += more.erase(more.find_last_not_of(" \t\r") + 1);
        return text;
    }

    void expectEnd() {
        if (std::string extra; stream_ >> extra)
            throw Failure("unexpected \"" + extra + '"');
    }

private:
    std::istringstream stream_;
};

// The value is read as JSON: 3 is a number and "abc" needs its quotes, or the parser throws an
// exception of its own.
void storeValue(Options& options, Words& words) {
    const auto key = words.next<std::string>();
    options.store[key] = nlohmann::json::parse(words.rest());
}

void addMedia(Options& options, Words& words) {
    if (!is_directory(options.media.emplace_back(words.rest())))
        throw Failure("there is no such folder");
}

// Takes a keyword for the trouble, then free text up to the end of the line. An unknown keyword
// throws before the stores are touched. The two steps that lead here differ only in `retrying`.
void failSaves(Driver& game, Words& words, bool retrying) {
    static const std::map<std::string, platform::SaveTrouble> TROUBLES{
        {"full", platform::SaveTrouble::diskFull},
        {"read-only", platform::SaveTrouble::readOnly},
        {"missing", platform::SaveTrouble::folderMissing},
        {"refused", platform::SaveTrouble::refused},
        {"busy", platform::SaveTrouble::busy},
        {"too-long", platform::SaveTrouble::pathTooLong},
        {"not-a-folder", platform::SaveTrouble::notAFolder},
        {"another-copy", platform::SaveTrouble::anotherCopy},
        {"turned-up", platform::SaveTrouble::turnedUp},
    };
    const auto why = TROUBLES.find(words.next<std::string>());
    if (why == TROUBLES.end())
        throw Failure("give full, read-only, missing, refused, busy, too-long, not-a-folder, another-copy or "
                      "turned-up");
    game.stores.failing = platform::Unsaved{words.rest(), why->second, retrying};
}

void drag(Driver& game, Words& words) {
    // The first point gets a line of its own because the order in which function arguments are
    // evaluated is unspecified, and both are read from the same stream.
    const Point from = words.point();
    game.drag(from, words.point());
}

// These change only the options, which the Driver receives when it is built, so execute refuses
// them once a game exists.
const std::map<std::string, void (*)(Options&, Words&)> PREPARATIONS{
    {"seed", [](Options& o, Words& words) { o.device.seed = words.next<std::uint64_t>(); }},
    {"screen",
     [](Options& o, Words& words) { o.device.screen = platform::desktop::ScreenSize::parse(words.rest()); }},
    {"date", [](Options& o, Words& words) { o.device.date = words.rest(); }},
    {"language", [](Options& o, Words& words) { o.device.language = words.rest(); }},
    {"manufacturer", [](Options& o, Words& words) { o.device.manufacturer = words.rest(); }},
    {"store", storeValue},
    {"media", addMedia},
};

/// The steps that change the game.
const std::map<std::string, void (*)(Driver&, Words&)> ACTIONS{
    {"start", [](Driver& game, Words&) { game.start(); }},
    {"restart", [](Driver& game, Words&) { game.restart(); }},
    {"level", [](Driver& game, Words& words) { game.level(words.next<int>()); }},
    {"bonus", [](Driver& game, Words& words) { game.bonus(words.next<int>()); }},
    {"wait", [](Driver& game, Words& words) { game.wait(words.seconds()); }},
    {"settle", [](Driver& game, Words&) { settle(game); }},
    {"swipe",
     [](Driver& game, Words& words) {
         swipe(game, {words.cell(), words.cell()});
     }},
    {"tap", [](Driver& game, Words& words) { game.tap(words.point()); }},
    {"drag", drag},
    {"press", [](Driver& game, Words& words) { game.press(words.rest()); }},
    {"back", [](Driver& game, Words&) { game.back(); }},
    {"away", [](Driver& game, Words& words) { game.away(words.seconds()); }},
    {"fail-saves", [](Driver& game, Words& words) { failSaves(game, words, true); }},
    {"stop-saves", [](Driver& game, Words& words) { failSaves(game, words, false); }},
    {"remake-saves", [](Driver& game, Words& words) { game.stores.remade = words.rest(); }},
};

} // namespace

Script::Script(std::ostream& output, std::uint64_t seed)
    : output_(output), options_{.device = {.seed = seed}} {}

void Script::execute(const std::string& line) {
    const std::size_t first = line.find_first_not_of(" \t\r");
    if (first == std::string::npos || line[first] == '#')
        return;
    Words words(line);
    const auto name = words.next<std::string>();
    // The game must exist before the checks below, as "start" is itself an action that needs one.
    // A later "start" finds the game in place and builds no second one.
    if (name == "start" && !game_)
        game_.emplace(options_);

    if (PREPARATIONS.contains(name)) {
        if (game_)
            throw Failure("this step belongs before \"start\"");
        // Preparations are not remembered for a replay, because options_ outlives the game that
        // startDrawing discards.
        PREPARATIONS.at(name)(options_, words);
    } else if (!ACTIONS.contains(name) && name != "state" && name != "shot") {
        // Unknown names are sorted out before the test for a game, so a misspelt step is reported
        // as such even ahead of "start".
        throw Failure("there is no such step");
    } else if (!game_) {
        throw Failure("this step belongs after \"start\"");
    } else if (name == "state") {
        // The flush lets a program at the other end of a pipe read the state before it sends its
        // next step.
        output_ << stateOf(*game_) << '\n' << std::flush;
    } else if (name == "shot") {
        startDrawing();
        game_->shot(words.rest());
    } else {
        ACTIONS.at(name)(*game_, words);
        // Reached only if the action did not throw. "state" and "shot" are left out, so a replay
        // neither prints again nor takes pictures.
        played_.push_back(line);
    }
    // Each step reads just the words it needs, so leftovers show only after it has run.
    words.expectEnd();
}

// Most scripts want no picture, so they start undrawn. The same steps bring a drawn game to the same point.
void Script::startDrawing() {
    if (std::exchange(options_.device.drawn, true))
        return;
    // Without a game, the replayed "start" builds a new one, this time from options that ask for
    // drawing.
    game_.reset();
    // The list is moved out first because execute appends every replayed line to played_ again,
    // which would disturb a loop over played_ itself.
    for (const std::string& line : std::exchange(played_, {}))
        execute(line);
}

} // namespace playtest
