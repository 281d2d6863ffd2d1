#pragma once

#include "support/Singleton.h"

#include <array>
#include <map>
#include <string>
#include <vector>

namespace harvelle {

/// The texts of the run's language, by key.
class Language : public support::Singleton<Language> {
public:
    using Texts = std::map<std::string, std::string, std::less<>>;

    static constexpr std::string_view ENGLISH = "en", GERMAN = "de", FRENCH = "fr", SPANISH = "es",
                                      RUSSIAN = "ru";
    static constexpr std::array CODES{ENGLISH, GERMAN, FRENCH, SPANISH, RUSSIAN};

    /// Chooses the language, stores the choice and starts reading its file.
    static void initLanguage();
    static bool loadComplete();

    /// The key's text, or "undefined", with "{0}", "{1}" and so on replaced by texts or whole numbers.
    template <class... Args>
    static std::string getString(std::string_view key, const Args&... args) {
        return lookUp(key, {argument(args)...});
    }

    /// Reads a language file: entries of "key|text" between semicolons, with "#" for a line break.
    static Texts parse(std::string_view file);

private:
    static void loadLanguage(const std::string& code);
    static std::string lookUp(std::string_view key, const std::vector<std::string>& arguments);
    static std::string argument(std::string text) { return text; }
    static std::string argument(int number) { return std::to_string(number); }

    Texts texts_;
    bool loadComplete_ = false;
};

} // namespace harvelle
