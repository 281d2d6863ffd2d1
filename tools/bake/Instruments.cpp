/*
 * Makes sound by running command-line programs on files in a scratch folder and loading the result
 * as a Clip. Tunes go from ABC through abc2midi to MIDI and through fluidsynth to a WAV file;
 * playNotes() only wraps bare notes in a header and hands them to playTune(). Speech comes from
 * espeak-ng, with its data laid out anew when a voice names one of our own variants.
 */
#include "Instruments.h"

#include <cmath>
#include <fmt/format.h>
#include <map>
#include <regex>

namespace bake {
namespace {

/// General MIDI programs, counted from 0.
const std::map<std::string_view, int> PROGRAMS = {
    {"celesta", 8},  {"glockenspiel", 9}, {"marimba", 12},  {"xylophone", 13}, {"harmonica", 22},
    {"bass", 32},    {"pizzicato", 45},   {"harp", 46},     {"timpani", 47},   {"trombone", 57},
    {"bassoon", 70}, {"banjo", 105},      {"kalimba", 108}, {"fiddle", 110},   {"woodblock", 115},
};

/// Where espeak-ng keeps its voices and dictionaries.
const fs::path& espeakData() {
    // Asked once and then kept for the life of the process. If the question fails, the next call
    // asks again.
    static const fs::path data = [] {
        std::smatch found;
        const std::string about = run({"espeak-ng", "--version"});
        if (!std::regex_search(about, found, std::regex(R"(Data at: (\S+))")))
            throw std::runtime_error("espeak-ng does not say where its data is: " + about);
        return fs::path(found[1].str());
    }();
    return data;
}

/// Links the entries of `from` into `to`, but for the one called `except`.
void linkEntries(const fs::path& from, const fs::path& to, const fs::path& except) {
    fs::create_directories(to);
    for (const auto& entry : fs::directory_iterator(from))
        if (entry.path().filename() != except)
            fs::create_symlink(entry.path(), to / entry.path().filename());
}

/// espeak-ng only finds variants among its own data, so this lays out a copy of that data, made of links,
/// with `variant` among its variants.
void layOutVoiceData(const fs::path& folder, const fs::path& variant) {
    // A linked folder cannot take a new file without changing espeak-ng's own data, so each folder
    // on the way to the variant is made for real and only its other entries are links. The
    // variant's own name is left out too, or copy_file() would find it taken. Removing the scratch
    // folder later removes the links, not what they point to.
    const fs::path variants = fs::path("voices") / "!v";
    linkEntries(espeakData(), folder, "voices");
    linkEntries(espeakData() / "voices", folder / "voices", "!v");
    linkEntries(espeakData() / variants, folder / variants, variant.filename());
    fs::copy_file(variant, folder / variants / variant.filename());
}

} // namespace

Clip playTune(const std::string& abc) {
    const ScratchFolder scratch;
    writeFile(scratch / "tune.abc", abc);
    // abc2midi plays on through mistakes, and only mentions them.
    const std::string remarks = run({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
    // The remarks become the message, so that it shows what abc2midi objected to.
    if (std::regex_search(remarks, std::regex("Error|Warning")))
        throw std::runtime_error(remarks);
    run(wordsOf("fluidsynth --no-midi-in --no-shell --quiet --reverb 0 --chorus 0 --gain 0.3 -O float") +
        Words{"-r", std::to_string(Clip::RATE), "-F", scratch / "tune.wav", BAKE_SOUND_FONT,
              scratch / "tune.mid"});
    return Clip::fromSox({scratch / "tune.wav"}, {});
}

// Takes the first tempo that starts a line, but not one on the very first line, since the pattern
// needs a line break before it. Q:1/4=120 gives 60 / 120 = 0.5 seconds; the note length before the
// equals sign is not used.
double secondsPerBeat(const std::string& abc) {
    std::smatch tempo;
    if (!std::regex_search(abc, tempo, std::regex(R"(\nQ: *\d+/\d+=(\d+))")))
        throw std::runtime_error("the tune has no tempo of the form Q:1/4=120");
    return 60.0 / std::stoi(tempo[1]);
}

Clip playNotes(const std::string& notes, std::string_view instrument, double step, bool ring) {
    const auto program = PROGRAMS.find(instrument);
    if (program == PROGRAMS.end())
        throw std::runtime_error(fmt::format("there is no instrument '{}'", instrument));
    constexpr int STEPS_PER_BEAT = 4;
    constexpr double SECONDS_TO_FADE = 1.5;
    // A step is a sixteenth, so four make the beat of the tempo: a step of 0.125 seconds gives 60
    // / 0.5 = 120. The tempo is rounded to a whole number, so other steps may come out slightly
    // off. The closing rest lasts about 1.5 seconds, here 12 steps, and lets the last notes fade
    // before controller 64, the sustain pedal, is released. The backslash joins the lines, so that
    // this release comes after the rest.
    return playTune(
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:D\n"
                    "%%MIDI program {}\n%%MIDI nobeataccents\n%%MIDI chordattack 0\n%%MIDI control 64 {}\n"
                    "{} z{} \\\n%%MIDI control 64 0\nz\n",
                    std::lround(60 / (step * STEPS_PER_BEAT)), program->second, ring ? 127 : 0,
                    fmt::join(wordsOf(notes), " "), std::lround(SECONDS_TO_FADE / step)));
}

std::optional<fs::path> ownVariant(const std::string& voice, const fs::path& variants) {
    const std::size_t plus = voice.find('+');
    if (plus == std::string::npos)
        return std::nullopt;
    const fs::path file = variants / voice.substr(plus + 1);
    // For "en+" the path is the folder itself, which is no regular file, so that gives nothing as
    // well. speak() then leaves the voice to espeak-ng.
    return fs::is_regular_file(file) ? std::optional(file) : std::nullopt;
}

Clip speak(const std::string& text, const std::string& voice, int pitch, int wordsPerMinute,
           const fs::path& variants) {
    const ScratchFolder scratch;
    // Passed as a file, a text that begins with a dash is not taken for an option.
    writeFile(scratch / "text", text);
    Words espeak = {"espeak-ng", "-b", "1", "-a", "60"};
    const auto variant = ownVariant(voice, variants);
    if (variant) {
        // The --path option names the folder that contains espeak-ng-data, not that folder itself.
        layOutVoiceData(scratch / "voice/espeak-ng-data", *variant);
        espeak = espeak + Words{"--path", scratch / "voice"};
    }
    try {
        run(espeak + Words{"-v", voice, "-p", std::to_string(pitch), "-s", std::to_string(wordsPerMinute),
                           "-f", scratch / "text", "-w", scratch / "speech.wav"});
    } catch (const std::runtime_error& error) {
        // espeak-ng may crash without a word on some variants, such as a pitch that hardly swings.
        if (variant)
            throw std::runtime_error(
                fmt::format("{} (with the variant {})", error.what(), variant->string()));
        throw;
    }
    // The clip is loaded before `scratch` is destroyed and takes the file with it.
    return Clip::fromSox({scratch / "speech.wav"}, {});
}

} // namespace bake
