/*
 * Turns the command line into one of four jobs and hands the work to the bake library. Options are
 * bound to local variables in main, which hold their final values only once parsing is done; the
 * chosen subcommand then decides which set is used. Failures come back in two ways: a bake
 * collects its errors in a report, while an exception from any job ends in main's handler. Both
 * print to stderr and give a failing exit code.
 */
#include "Bakery.h"
#include "ContactSheet.h"
#include "Job.h"
#include "Levels.h"
#include "Specimen.h"

#include <CLI/CLI.hpp>
#include <fmt/format.h>

namespace {

// Takes its own copy of the order, since it fills in the ledger path and the baker version before
// baking.
int runBake(bake::Order order) {
    if (order.ledger.empty())
        order.ledger = order.output / "ledger.xml";
    // The version is a fingerprint of the running program's own bytes, so it follows the binary
    // without a number kept by hand. The path exists only where Linux's /proc is mounted.
    order.bakerVersion = bake::Fingerprint().add(bake::readFile("/proc/self/exe")).text();
    const bake::Report report = bake::bakeMedia(order);
    // Ten items are still listed by name, eleven give just the count, and none prints nothing.
    constexpr std::size_t MOST_TO_LIST = 10;
    if (report.baked.size() > MOST_TO_LIST)
        fmt::print("Baked {} items\n", report.baked.size());
    else if (!report.baked.empty())
        fmt::print("Baked {}\n", fmt::join(report.baked, ", "));
    for (const std::string& error : report.errors)
        fmt::print(stderr, "error: {}\n", error);
    // One error is enough to fail the run, even if other items were baked.
    return report.errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

struct SpecimenOrder {
    bake::fs::path style;
    bake::fs::path output;
    std::vector<std::string> lines;
    bake::fs::path language;
    int count = 120;
    std::string background = "#8fb565";
};

/// The lines, then the closest pairs of the language.
void writeSpecimen(const SpecimenOrder& order) {
    const bake::PaintedFont font = bake::paintFont(order.style);
    std::vector<std::string> lines = order.lines;
    // Pairs are added after the given lines, so both may be used together.
    if (!order.language.empty()) {
        constexpr int PAIRS_A_LINE = 12;
        std::ranges::copy(bake::closestPairs(font, bake::neighboursIn(bake::readFile(order.language)),
                                             order.count, PAIRS_A_LINE),
                          std::back_inserter(lines));
    }
    // Tested only after the pairs are added, so a language alone will do.
    if (lines.empty())
        throw std::runtime_error("nothing to set: give lines or a language");
    bake::setText(font, lines, order.background).save(order.output);
}

} // namespace

int main(int argc, char** argv) try {
    CLI::App app("Turns Harvelle's media sources into what the game loads.");
    // Exactly one subcommand must be given; the last step of main relies on this.
    app.require_subcommand(1);

    bake::Order order;
    auto* media = app.add_subcommand("media", "Bake what has changed");
    media->add_option("sources", order.sources, "The media folder")
        ->required()
        ->check(CLI::ExistingDirectory);
    media->add_option("output", order.output, "Where the baked files go")->required();
    media->add_option("--ledger", order.ledger, "The record of earlier runs (default: in the output)");

    bake::Paths drawings;
    bake::fs::path sheetFile;
    bake::SheetStyle style;
    auto* sheet = app.add_subcommand("sheet", "Draw a labelled contact sheet");
    // Must come before the options are added, as each takes these defaults when it is created.
    // Help then shows the initial values of the bound variables.
    sheet->option_defaults()->always_capture_default();
    sheet->add_option("drawings", drawings, "SVG files and folders")->required()->check(CLI::ExistingPath);
    sheet->add_option("-o,--output", sheetFile, "The PNG to write")->required();
    sheet->add_option("--background", style.background, "As #rrggbb");
    sheet->add_option("--zoom", style.zoom, "Pixels a stage unit")->check(CLI::PositiveNumber);
    sheet->add_option("--width", style.width, "Where rows wrap, in pixels");
    sheet->add_flag("--grey", style.grey, "Without colour");
    sheet->add_flag("--first", style.firstFrames, "Only the first frame of each animation");

    bake::fs::path baked;
    auto* levels = app.add_subcommand("levels", "Tabulate how loud the baked sounds of a folder are");
    levels->add_option("folder", baked, "A folder of Ogg files")->required()->check(CLI::ExistingDirectory);

    SpecimenOrder specimen;
    auto* fonts = app.add_subcommand("specimen", "Set lines and a language's closest pairs in a font style");
    fonts->option_defaults()->always_capture_default();
    fonts->add_option("style", specimen.style, "A font style, NAME.xml")
        ->required()
        ->check(CLI::ExistingFile);
    fonts->add_option("-o,--output", specimen.output, "The PNG to write")->required();
    fonts->add_option("--line", specimen.lines, "A line of text (repeatable)");
    fonts->add_option("--language", specimen.language, "A language file")->check(CLI::ExistingFile);
    fonts->add_option("--count", specimen.count, "How many of its closest pairs")->check(CLI::PositiveNumber);
    fonts->add_option("--background", specimen.background, "As #rrggbb");

    // On help or bad arguments this macro prints the message and returns from main with CLI11's
    // own exit code.
    CLI11_PARSE(app, argc, argv);
    if (*media)
        return runBake(order);
    if (*levels) {
        fmt::print("{}", bake::levelTable(bake::levelsIn(baked)));
        return EXIT_SUCCESS;
    }
    if (*fonts) {
        writeSpecimen(specimen);
        return EXIT_SUCCESS;
    }
    // Only the sheet subcommand is left here, so a new subcommand needs its own branch above.
    bake::contactSheet(drawings, style).save(sheetFile);
    return EXIT_SUCCESS;
} catch (const std::exception& error) {
    fmt::print(stderr, "error: {}\n", error.what());
    return EXIT_FAILURE;
}
