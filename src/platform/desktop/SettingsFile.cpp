/*
 * Lays a JSON settings file over the values already held. `fieldsOf` maps each dotted key to a
 * pointer at its member, and `applyObject` walks the JSON, builds the same dotted keys and writes
 * through those pointers. Values are assigned as they are met, so an error leaves the ones before
 * it in place. `load` reads the file, hands its text to `apply` and adds the file's name to what
 * went wrong.
 */
#include "platform/desktop/SettingsFile.h"

#include "platform/desktop/FolderFiles.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>
#include <variant>

namespace platform::desktop {
namespace {

using nlohmann::json;

using Field = std::variant<std::string*, int*>;
using Fields = std::map<std::string, Field>;

/// The largest port; no count of seconds needs more.
constexpr int MAX_NUMBER = 65535;

/// Hundreds of times what all the keys together take.
constexpr std::uintmax_t LARGEST_SETTINGS = std::uintmax_t{1} << 20;

// The map keeps pointers into `account`, which must therefore outlive it. With the prefix
// "videoAds.ios." the first level zone gets the key "videoAds.ios.levelZone0".
void addAccount(Fields& fields, const std::string& prefix, VideoAdAccount& account) {
    fields[prefix + "appId"] = &account.appId;
    fields[prefix + "prerollZone"] = &account.prerollZone;
    for (std::size_t group = 0; group < account.levelZones.size(); ++group)
        fields[fmt::format("{}levelZone{}", prefix, group)] = &account.levelZones[group];
}

/// Where each key's value goes. The keys of an inner object are "outer.inner".
Fields fieldsOf(SettingsFile& file) {
    Settings& settings = file.settings;
    Fields fields{
        {"communityPage", &settings.communityPage},
        {"credits", &settings.credits},
        {"analyticsKey", &settings.analyticsKey},
        {"bannerIdIos", &settings.bannerIdIos},
        {"bannerIdAndroid", &settings.bannerIdAndroid},
        {"interstitialIdIos", &settings.interstitialIdIos},
        {"interstitialIdAndroid", &settings.interstitialIdAndroid},
        {"analyticsAddress", &settings.analyticsAddress},
        {"kitAnalyticsKey", &settings.kitAnalyticsKey},
        {"probePage", &settings.probePage},
        {"requestTimeout", &settings.requestTimeout},
        {"adServer.host", &settings.adServer.host},
        {"adServer.port", &settings.adServer.port},
        {"adServer.pageZone", &settings.adServer.pageZone},
        {"adServer.buttonZone", &settings.adServer.buttonZone},
        {"videoAds.address", &settings.videoAds.address},
        {"videoAds.seconds", &settings.videoAds.seconds},
        {"device.manufacturer", &file.device.manufacturer},
        {"device.language", &file.device.language},
    };
    addAccount(fields, "videoAds.ios.", settings.videoAds.ios);
    addAccount(fields, "videoAds.other.", settings.videoAds.other);
    return fields;
}

void assign(const std::string& key, const json& value, std::string* text) {
    if (!value.is_string())
        throw std::runtime_error(fmt::format("\"{}\" must be a text", key));
    *text = value.get<std::string>();
}

// The range is checked on the JSON value, before it is narrowed to an int: 4294967297 is refused
// and cannot turn into 1. So are 0, 30.0 and the text "30".
void assign(const std::string& key, const json& value, int* number) {
    if (!value.is_number_integer() || value < 1 || value > MAX_NUMBER)
        throw std::runtime_error(fmt::format("\"{}\" must be a whole number from 1 to {}", key, MAX_NUMBER));
    *number = value.get<int>();
}

void applyObject(const json& object, const std::string& prefix, const Fields& fields) {
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        // One search answers both questions. For "adServer" it lands on "adServer.buttonZone", the
        // first key not below it, which shows a group; for "adServer.port" it lands on the field
        // itself. Only groups are entered, so the recursion goes no deeper than the known keys.
        const auto field = fields.lower_bound(key);
        const bool isField = field != fields.end() && field->first == key;
        const bool isGroup = field != fields.end() && field->first.starts_with(key + '.');
        // The pointer's type picks the `assign` that checks for a text or for a number.
        if (isField)
            std::visit([&, &given = value](auto* target) { assign(key, given, target); }, field->second);
        else if (isGroup && value.is_object())
            applyObject(value, key + '.', fields);
        else if (isGroup)
            throw std::runtime_error(fmt::format("\"{}\" must be an object", key));
        else
            throw std::runtime_error("unknown key " + json(key).dump());
    }
}

} // namespace

void SettingsFile::apply(std::string_view text) {
    json root;
    try {
        root = json::parse(text, nullptr, true, /*ignore_comments=*/true);
    } catch (const json::exception& error) {
        // The library puts its own tag in square brackets before the message, and the cut removes
        // it. Its exceptions are not std::runtime_error, so without this conversion `load` would
        // not catch them.
        const std::string_view message = error.what();
        throw std::runtime_error(std::string(message.substr(message.find("] ") + 2)));
    }
    if (!root.is_object())
        throw std::runtime_error("it must hold one JSON object");
    applyObject(root, "", fieldsOf(*this));
}

void SettingsFile::load(const std::filesystem::path& file) {
    std::optional<std::string> text;
    try {
        text = readFile(file, LARGEST_SETTINGS);
    } catch (const std::runtime_error& error) {
        // Too large a file, for one, ends here, apart from one that yields no text and one whose
        // text is broken, so that each gets its own wording.
        throw std::runtime_error(std::string("the settings file ") + error.what());
    }
    if (!text)
        throw std::runtime_error("cannot read the settings file " + file.string());
    try {
        apply(*text);
    } catch (const std::runtime_error& error) {
        throw std::runtime_error(
            fmt::format("the settings file {} is broken: {}", file.string(), error.what()));
    }
}

} // namespace platform::desktop
