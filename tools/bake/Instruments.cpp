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

} // namespace

Clip playTune(const std::string& abc) {
    const ScratchFolder scratch;
    writeFile(scratch / "tune.abc", abc);
    // abc2midi plays on through mistakes, and only mentions them.
    const std::string remarks = run({"abc2midi", scratch / "tune.abc", "-o", scratch / "tune.mid"});
    if (std::regex_search(remarks, std::regex("Error|Warning")))
        throw std::runtime_error(remarks);
    run(wordsOf("fluidsynth --no-midi-in --no-shell --quiet --reverb 0 --chorus 0 --gain 0.3 -O float") +
        Words{"-r", std::to_string(Clip::RATE), "-F", scratch / "tune.wav", BAKE_SOUND_FONT,
              scratch / "tune.mid"});
    return Clip::fromSox({scratch / "tune.wav"}, {});
}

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
    return playTune(
        fmt::format("X:1\nM:none\nL:1/16\nQ:1/4={}\nK:D\n"
                    "%%MIDI program {}\n%%MIDI nobeataccents\n%%MIDI chordattack 0\n%%MIDI control 64 {}\n"
                    "{} z{} \\\n%%MIDI control 64 0\nz\n",
                    std::lround(60 / (step * STEPS_PER_BEAT)), program->second, ring ? 127 : 0,
                    fmt::join(wordsOf(notes), " "), std::lround(SECONDS_TO_FADE / step)));
}

Clip speak(const std::string& text, const std::string& voice, int pitch, int wordsPerMinute) {
    const ScratchFolder scratch;
    writeFile(scratch / "text", text);
    run({"espeak-ng", "-b", "1", "-a", "60", "-v", voice, "-p", std::to_string(pitch), "-s",
         std::to_string(wordsPerMinute), "-f", scratch / "text", "-w", scratch / "speech.wav"});
    return Clip::fromSox({scratch / "speech.wav"}, {});
}

} // namespace bake
