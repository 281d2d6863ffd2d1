#include "platform/desktop/SettingsFile.h"

#include "platform/desktop/FolderFiles.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <map>

namespace platform::desktop {
namespace {

using nlohmann::json;

/// Where each key's text goes. The keys of an inner object are "outer.inner".
std::map<std::string, std::string*> fieldsOf(SettingsFile& file) {
    Settings& settings = file.settings;
    return {
        {"communityPage", &settings.communityPage},
        {"credits", &settings.credits},
        {"analyticsKey", &settings.analyticsKey},
        {"bannerIdIos", &settings.bannerIdIos},
        {"bannerIdAndroid", &settings.bannerIdAndroid},
        {"interstitialIdIos", &settings.interstitialIdIos},
        {"interstitialIdAndroid", &settings.interstitialIdAndroid},
        {"device.manufacturer", &file.device.manufacturer},
        {"device.language", &file.device.language},
    };
}

void applyObject(const json& object, const std::string& prefix, SettingsFile& file) {
    const auto fields = fieldsOf(file);
    for (const auto& [name, value] : object.items()) {
        const std::string key = prefix + name;
        const auto field = fields.lower_bound(key);
        const bool isField = field != fields.end() && field->first == key;
        const bool isGroup = field != fields.end() && field->first.starts_with(key + '.');
        if (isField && value.is_string())
            *field->second = value.get<std::string>();
        else if (isGroup && value.is_object())
            applyObject(value, key + '.', file);
        else if (isField || isGroup)
            throw std::runtime_error(fmt::format("\"{}\" must be {}", key, isField ? "a text" : "an object"));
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
        const std::string_view message = error.what();
        throw std::runtime_error(std::string(message.substr(message.find("] ") + 2)));
    }
    if (!root.is_object())
        throw std::runtime_error("it must hold one JSON object");
    applyObject(root, "", *this);
}

void SettingsFile::load(const std::filesystem::path& file) {
    const std::optional<std::string> text = readFile(file);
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
