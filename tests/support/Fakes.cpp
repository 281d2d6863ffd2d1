/*
 * Implements the clock, files, workers, sound and log that make test runs repeatable. Time moves
 * only when the clock is stepped, jobs run only in deliver(), and a sound ends by the clock it was
 * given and not by a device. Sounds that are over can stay in the channel map until the next
 * play(), so whatever reads the map has to compare end times.
 */
#include "support/Fakes.h"

#include "platform/desktop/FolderFiles.h"
#include "platform/desktop/SystemClock.h"

#include <fmt/core.h>

namespace support {
namespace {

namespace fs = std::filesystem;

// play() casts each sound to this type unchecked, so it may only be given sounds that came from
// load().
struct NamedSound : platform::Sound {
    std::string id;
};

std::chrono::seconds parseDate(const std::string& date) {
    for (const char* format : {"%Y-%m-%dT%H:%M", "%Y-%m-%dT%H:%M:%S"}) {
        std::tm time{};
        // The format has to use up the whole text. "2026-03-05T12:00:30" leaves ":30" after the
        // first format and so goes on to the second. timegm reads the fields as UTC, whatever the
        // machine's zone.
        if (const char* rest = strptime(date.c_str(), format, &time); rest && *rest == '\0')
            return std::chrono::seconds(timegm(&time));
    }
    throw std::runtime_error("bad date \"" + date + "\": give one like 2026-03-05T12:00");
}

// Turns "media/levels/level2.xml" into "levels/level2.xml", since each media folder stands for
// "media" itself.
fs::path withinMedia(const std::string& path) {
    return fs::path(path).lexically_relative("media");
}

} // namespace

SteppedClock::SteppedClock(const std::string& date) : start_(parseDate(date)) {}

std::chrono::milliseconds SteppedClock::sinceEpoch() const {
    // Rounds to the nearest millisecond, so that steps adding up to 0.9999 seconds read as 1000 ms
    // and not 999.
    return start_ + round<std::chrono::milliseconds>(passed_);
}

platform::LocalTime SteppedClock::localTime() const {
    // Rounds down also before 1970, where half a second before the epoch has to be second -1 and
    // not 0.
    const std::time_t now = floor<std::chrono::seconds>(sinceEpoch()).count();
    std::tm time{};
    gmtime_r(&now, &time);
    return platform::desktop::toLocalTime(time);
}

std::optional<std::string> OverlayFiles::read(const std::string& path) const {
    // An entry with an empty text counts as found and hides the files beneath it.
    if (const auto text = texts.find(path); text != texts.end())
        return text->second;
    for (auto folder = mediaFolders.rbegin(); folder != mediaFolders.rend(); ++folder)
        if (auto file = platform::desktop::readFile(*folder / withinMedia(path)))
            return file;
    return std::nullopt;
}

std::vector<std::string> OverlayFiles::list(const std::string& folder) const {
    // The set sorts the paths and drops doubles, so a file that is both overlaid and baked is
    // listed once.
    std::set<std::string> paths;
    for (const auto& [path, text] : texts)
        if (fs::path(path).parent_path() == folder)
            paths.insert(path);
    for (const fs::path& media : mediaFolders)
        for (const std::string& path : platform::desktop::FolderFiles(media).list(withinMedia(folder)))
            paths.insert(folder / fs::path(path).filename());
    return {paths.begin(), paths.end()};
}

void InlineWorkers::deliver() {
    // The count is taken at the start, so a job queued by a completion waits for the next
    // delivery: with three queued, three run and a fourth added meanwhile stays. The check for
    // empty is needed as well, because a job or completion may call cancelAll().
    for (std::size_t left = jobs_.size(); left > 0 && !jobs_.empty(); --left) {
        // Moved out and popped before it runs, so that changes to the queue cannot destroy the
        // running job.
        const auto job = std::move(jobs_.front());
        jobs_.pop_front();
        if (const Completion completion = job())
            completion();
    }
}

std::vector<std::string> SilentAudio::audible() const {
    std::vector<std::string> ids;
    for (const auto& [channel, playing] : channels_)
        if (isPlaying(channel) && playing.mix.volume > 0)
            ids.push_back(playing.id);
    return ids;
}

std::shared_ptr<platform::Sound> SilentAudio::load(const std::string& path) {
    // Opens no file, so any path gives a sound, named after the file: "media/click.mp3" becomes
    // "click".
    auto sound = std::make_shared<NamedSound>();
    sound->id = fs::path(path).stem();
    return sound;
}

std::optional<platform::Channel> SilentAudio::play(const std::shared_ptr<platform::Sound>& sound,
                                                   int repetitions, platform::Mix mix) {
    const Seconds now = clock_.sinceEpoch();
    // Forgets sounds that are over, which keeps the map small in long runs. An end equal to now
    // counts as over, as it does in isPlaying().
    std::erase_if(channels_, [now](const auto& entry) { return entry.second.end <= now; });
    // Numbers are not used again, so a channel kept from an old sound cannot change or stop a
    // newer one.
    const platform::Channel channel{++channelsUsed_};
    played.push_back(static_cast<NamedSound&>(*sound).id);
    // Three repetitions last three times LENGTH; zero or a negative number counts as one.
    channels_[channel] = {played.back(), mix, now + LENGTH * std::max(repetitions, 1)};
    return channel;
}

void SilentAudio::setMix(platform::Channel channel, platform::Mix mix) {
    // A channel that was stopped or forgotten is passed over without an error.
    if (const auto playing = channels_.find(channel); playing != channels_.end())
        playing->second.mix = mix;
}

bool SilentAudio::isPlaying(platform::Channel channel) const {
    const auto playing = channels_.find(channel);
    return playing != channels_.end() && playing->second.end > clock_.sinceEpoch();
}

void RecordingLog::write(std::string_view line) {
    if (recording)
        lines.emplace_back(line);
}

void RecordingLog::missing(std::string_view kind, std::string_view name) {
    // Kept even while recording is off, and once for each kind and name, however often it is
    // reported.
    missingMedia.insert(fmt::format("{} {}", kind, name));
}

} // namespace support
