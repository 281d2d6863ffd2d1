#include "Sound.h"

#include "Instruments.h"
#include "Xml.h"

#include <charconv>
#include <fmt/format.h>
#include <memory>
#include <set>

namespace bake {
namespace {

using namespace std::string_view_literals;

/// Leaves room for the overshoot of Vorbis.
constexpr double HIGHEST_PEAK = -2;
/// The peak at which a clip enters a chain of effects, low enough that a boost does not clip it.
constexpr double WORKING_PEAK = -12;
constexpr double SILENCE = -70;

/// The attribute of the element or else of the nearest element around it, if any has it.
pugi::xml_attribute nearest(pugi::xml_node element, const char* name) {
    for (auto holder = element; holder; holder = holder.parent())
        if (const auto attribute = holder.attribute(name))
            return attribute;
    return {};
}

pugi::xml_attribute inherited(pugi::xml_node element, const char* name) {
    const auto attribute = nearest(element, name);
    return attribute ? attribute : required(element, name);
}

fs::path tuneFile(pugi::xml_node tune, const fs::path& folder) {
    return folder / required(tune, "file").value();
}

/// Where the recipes keep their own variants of espeak-ng's voices.
fs::path variantsIn(const fs::path& folder) {
    return folder / "voices";
}

double number(std::string_view text) {
    double value = 0;
    const char* const last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, value);
    if (error != std::errc() || end != last)
        throw std::runtime_error(fmt::format("'{}' is not a number", text));
    return value;
}

/// Bends the pitch of the spoken part. `contour` lists points FRACTION:CENTS: by that fraction of the words
/// the pitch has moved that far from the voice's own, gliding evenly from one point to the next.
Clip withContour(const Clip& speech, const std::string& contour) {
    if (contour.empty())
        return speech;
    const auto [start, end] = speech.audible();
    Words bend = {"bend", "-f", "50"};
    double delay = start;
    double fraction = 0;
    double cents = 0;
    for (const std::string& point : wordsOf(contour)) {
        const std::size_t colon = point.find(':');
        if (colon == std::string::npos)
            throw std::runtime_error(fmt::format("the contour's point '{}' is not FRACTION:CENTS", point));
        const double nextFraction = number(std::string_view(point).substr(0, colon));
        const double nextCents = number(std::string_view(point).substr(colon + 1));
        if (nextFraction <= fraction || nextFraction > 1)
            throw std::runtime_error(
                fmt::format("the contour's fractions must rise up to 1, not to {}", point));
        const double duration = (nextFraction - fraction) * (end - start);
        if (nextCents == cents) {
            // The effect takes no bend of nothing: the pitch holds until the next one begins.
            delay += duration;
        } else {
            bend.push_back(fmt::format("{:.4f},{:.1f},{:.4f}", delay, nextCents - cents, duration));
            delay = 0;
        }
        fraction = nextFraction;
        cents = nextCents;
    }
    constexpr std::size_t OPTIONS = 3;
    return bend.size() > OPTIONS ? speech.through(bend) : speech;
}

Clip perform(pugi::xml_node layer, const fs::path& folder) {
    const std::string_view kind = layer.name();
    const std::string text = layer.child_value();
    if (kind == "tune") {
        const fs::path file = tuneFile(layer, folder);
        return blaming(file, [&] { return playTune(readFile(file)); });
    }
    if (kind == "notes")
        return playNotes(text, required(layer, "on").value(), inherited(layer, "step").as_double(),
                         layer.attribute("ring").as_bool());
    if (kind == "synth")
        return Clip::fromSox({"-r", std::to_string(Clip::RATE), "-n"}, wordsOf("synth " + text));
    if (kind == "speech")
        return withContour(speak(text, inherited(layer, "voice").value(), inherited(layer, "pitch").as_int(),
                                 inherited(layer, "pace").as_int(), variantsIn(folder)),
                           nearest(layer, "contour").value());
    throw std::runtime_error(fmt::format("<{}> is not a kind of layer", kind));
}

Clip atWorkingLevel(Clip clip) {
    if (clip.peak() < SILENCE)
        throw std::runtime_error("silent");
    clip.amplify(WORKING_PEAK - clip.peak());
    return clip;
}

Clip withEffects(Clip clip, pugi::xml_node element) {
    return atWorkingLevel(
        atWorkingLevel(std::move(clip)).through(wordsOf(element.attribute("effects").value())));
}

/// The sound's own layers, then those of the groups around it, which play under each of their sounds.
std::vector<pugi::xml_node> layersOf(pugi::xml_node sound) {
    std::vector<pugi::xml_node> layers(sound.children().begin(), sound.children().end());
    for (auto group = sound.parent(); group.type() == pugi::node_element; group = group.parent())
        for (const auto child : group.children())
            if (child.type() == pugi::node_element && child.name() != "sound"sv && child.name() != "group"sv)
                layers.push_back(child);
    return layers;
}

Clip mixLayers(pugi::xml_node sound, const fs::path& folder) {
    Clip mix;
    for (const auto layer : layersOf(sound)) {
        Clip clip = withEffects(perform(layer, folder), layer);
        clip.amplify(layer.attribute("gain").as_double());
        for (const std::string& time : wordsOf(layer.attribute("at").as_string("0")))
            mix.mix(clip, std::stod(time));
    }
    return mix;
}

Clip cook(pugi::xml_node sound, const fs::path& folder) {
    Clip clip = mixLayers(sound, folder);
    for (auto element = sound; element; element = element.parent())
        clip = withEffects(std::move(clip), element);

    const auto tune = sound.child("tune");
    if (tune) {
        const double length =
            required(tune, "beats").as_int() * secondsPerBeat(readFile(tuneFile(tune, folder)));
        if (length <= 0 || length > clip.duration())
            throw std::runtime_error("the tune does not have that many beats");
        clip.foldIntoLoop(length);
    } else {
        clip.trim(nearest(sound, "length").as_double(clip.duration()));
    }
    // A tune is heard as a whole, so its louder and quieter bars must not decide its level; an effect is
    // heard by its loudest moment.
    const double level = tune ? clip.integratedLoudness() : clip.loudness();
    clip.amplify(std::min(inherited(sound, "loudness").as_double() - level, HIGHEST_PEAK - clip.peak()));
    return clip;
}

/// Covers the sound's own layers and what it inherits, so that editing one recipe rebakes no other.
Fingerprint inputsOf(pugi::xml_node sound, const fs::path& folder) {
    Fingerprint inputs;
    const auto addElement = [&](pugi::xml_node element) {
        inputs.add(element.name()).add(element.child_value());
        for (const auto attribute : element.attributes())
            inputs.add(attribute.name()).add(attribute.value());
    };
    for (auto element = sound; element; element = element.parent())
        addElement(element);
    for (const auto layer : layersOf(sound)) {
        addElement(layer);
        if (layer.name() == "tune"sv)
            inputs.add(readFile(tuneFile(layer, folder)));
        if (layer.name() == "speech"sv)
            if (const auto variant = ownVariant(nearest(layer, "voice").value(), variantsIn(folder)))
                inputs.add(readFile(*variant));
    }
    return inputs;
}

Job soundJob(const std::shared_ptr<const pugi::xml_document>& recipes, pugi::xml_node sound,
             const fs::path& source) {
    const std::string id = required(sound, "id").value();
    const fs::path file = "audio" / source.stem() / (id + ".ogg");
    // The job holds on to `recipes`, into which `sound` points.
    return {file, inputsOf(sound, source.parent_path()),
            [recipes, sound, source, id, file](const fs::path& output) {
                try {
                    cook(sound, source.parent_path()).saveAsOgg(output / file);
                } catch (const std::exception& error) {
                    throw SourceError(source, id + ": " + error.what());
                }
                return Paths{file};
            }};
}

} // namespace

Jobs soundJobs(const fs::path& audio) {
    Jobs jobs;
    std::set<std::string> ids;
    for (const fs::path& source : filesIn(audio, ".xml")) {
        const auto recipes = std::make_shared<const pugi::xml_document>(loadXml(source));
        for (const auto& found : recipes->select_nodes("//sound")) {
            jobs.push_back(blaming(source, [&] { return soundJob(recipes, found.node(), source); }));
            if (const std::string id = found.node().attribute("id").value(); !ids.insert(id).second)
                throw SourceError(source, "the id " + id + " is taken");
        }
    }
    return jobs;
}

} // namespace bake
