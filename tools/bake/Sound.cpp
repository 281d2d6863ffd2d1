#include "Sound.h"

#include "Instruments.h"
#include "Xml.h"

#include <fmt/format.h>
#include <memory>
#include <set>

namespace bake {
namespace {

/// Leaves room for the overshoot of Vorbis.
constexpr double HIGHEST_PEAK = -2;
/// The peak at which a clip enters a chain of effects, low enough that a boost does not clip it.
constexpr double WORKING_PEAK = -12;
constexpr double SILENCE = -70;

/// The attribute of the element or else of the nearest element around it.
pugi::xml_attribute inherited(pugi::xml_node element, const char* name) {
    for (auto holder = element; holder; holder = holder.parent())
        if (const auto attribute = holder.attribute(name))
            return attribute;
    return required(element, name);
}

fs::path tuneFile(pugi::xml_node tune, const fs::path& folder) {
    return folder / required(tune, "file").value();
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
        return speak(text, inherited(layer, "voice").value(), inherited(layer, "pitch").as_int(),
                     inherited(layer, "pace").as_int());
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

Clip mixLayers(pugi::xml_node sound, const fs::path& folder) {
    Clip mix;
    for (const auto layer : sound.children()) {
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

    if (const auto tune = sound.child("tune")) {
        const double length =
            required(tune, "beats").as_int() * secondsPerBeat(readFile(tuneFile(tune, folder)));
        if (length <= 0 || length > clip.duration())
            throw std::runtime_error("the tune does not have that many beats");
        clip.foldIntoLoop(length);
    } else {
        clip.trim(sound.attribute("length").as_double(clip.duration()));
    }
    clip.amplify(
        std::min(inherited(sound, "loudness").as_double() - clip.loudness(), HIGHEST_PEAK - clip.peak()));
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
    for (const auto layer : sound.children())
        addElement(layer);
    for (const auto tune : sound.children("tune"))
        inputs.add(readFile(tuneFile(tune, folder)));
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
