/*
 * Loads the texts of one language and looks them up by key. A worker job reads and parses the
 * file, and the completion it returns installs the table and sets loadComplete_. If the file
 * cannot be read, both stay as they were. lookUp then serves from the table and fills in the
 * arguments.
 */
#include "core/util/Language.h"

#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"

#include <algorithm>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "Languages";
constexpr const char* UNDEFINED = "undefined";

/// Takes all before the first separator off the front of `rest`, and the separator too.
std::string_view takeUntil(std::string_view& rest, char separator) {
    // Without a separator, find returns npos and everything is taken; the min below then keeps the
    // prefix within what is left.
    const std::string_view taken = rest.substr(0, rest.find(separator));
    rest.remove_prefix(std::min(taken.size() + 1, rest.size()));
    return taken;
}

// "{0} of {1}" with "3" and "5" becomes "3 of 5". The search resumes behind the inserted argument,
// so one that contains its own placeholder cannot loop forever.
std::string fill(std::string text, const std::vector<std::string>& arguments) {
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string placeholder = fmt::format("{{{}}}", i);
        for (auto at = text.find(placeholder); at != std::string::npos;
             at = text.find(placeholder, at + arguments[i].size()))
            text.replace(at, placeholder.size(), arguments[i]);
    }
    return text;
}

} // namespace

void Language::initLanguage() {
    loadLanguage(Util::getLanguage());
}

void Language::loadLanguage(const std::string& code) {
    SharedUtil::saveLanguage(code);
    const platform::Device& device = Util::device();
    device.workers.run(
        [&files = device.files, path = "media/lang/" + code + ".txt"]() -> platform::Workers::Completion {
            const std::optional<std::string> file = files.read(path);
            if (!file)
                return [path] { Log::d(TAG, "{} cannot be read", path); };
            return [texts = parse(*file)] {
                getInstance().texts_ = texts;
                getInstance().loadComplete_ = true;
            };
        });
}

bool Language::loadComplete() {
    return getInstance().loadComplete_;
}

Language::Texts Language::parse(std::string_view file) {
    Texts texts;
    // "A|one#two;B" gives A the text "one", a line break and "two", and gives B UNDEFINED. Nothing
    // is trimmed, so a line break after a semicolon would belong to the next key. For a repeated
    // key the last entry wins.
    while (!file.empty()) {
        std::string_view entry = takeUntil(file, ';');
        // Checked before the key is taken, because that removes the bar.
        const bool hasText = entry.find('|') != std::string_view::npos;
        const std::string key(takeUntil(entry, '|'));
        std::string text(hasText ? takeUntil(entry, '|') : UNDEFINED);
        std::ranges::replace(text, '#', '\n');
        texts[key] = std::move(text);
    }
    return texts;
}

std::string Language::lookUp(std::string_view key, const std::vector<std::string>& arguments) {
    const Texts& texts = getInstance().texts_;
    // An entry without a text counts as missing, just like an unknown key: both are logged, and
    // the caller gets UNDEFINED.
    if (const auto found = texts.find(key); found != texts.end() && found->second != UNDEFINED)
        return fill(found->second, arguments);
    Log::d(TAG, "wants: {}, gets: {}", key, UNDEFINED);
    Util::device().log.missing("text", key);
    return UNDEFINED;
}

} // namespace harvelle
