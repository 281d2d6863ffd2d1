#pragma once

#include "platform/Device.h"
#include "platform/MemoryStore.h"

#include <deque>
#include <filesystem>
#include <map>
#include <set>

namespace support {

using platform::Seconds;

/// A clock that moves only when it is told to. Its time zone is UTC, on every machine.
class SteppedClock : public platform::Clock {
public:
    /// From "2026-03-05T12:00", with or without seconds. Throws on any other text.
    explicit SteppedClock(const std::string& date = "2026-03-05T12:00");

    /// A negative time sets the clock back.
    void advance(Seconds time) { passed_ += time; }

    std::chrono::milliseconds sinceEpoch() const override;
    platform::LocalTime localTime() const override;

private:
    std::chrono::seconds start_;
    Seconds passed_{};
};

/// The baked media, under whatever a test lays over them.
class OverlayFiles : public platform::Files {
public:
    /// Texts by path, such as "media/levels/level2.xml". They are found first.
    std::map<std::string, std::string> texts;

    /// Folders laid out like "media", searched from the last to the first.
    std::vector<std::filesystem::path> mediaFolders;

    std::optional<std::string> read(const std::string& path) const override;
    std::vector<std::string> list(const std::string& folder) const override;
};

class MemoryStores : public platform::Stores {
public:
    platform::MemoryStore& open(const std::string& name) override { return stores_[name]; }
    std::optional<std::string> unreadableFile() const override { return unreadable; }
    std::optional<platform::Unsaved> unsaved() const override { return failing; }
    std::optional<std::string> remadeFile() const override { return remade; }

    std::optional<std::string> unreadable;
    /// Where the stores say they have written all they hold anew, as if their file had gone away.
    std::optional<std::string> remade;
    /// What the stores say while their writes fail, as if on a device; they keep all values in memory anyway.
    std::optional<platform::Unsaved> failing;

private:
    std::map<std::string, platform::MemoryStore> stores_;
};

/// Does all jobs on the game's thread, at the next delivery.
class InlineWorkers : public platform::Workers {
public:
    void run(std::function<Completion()> job) override { jobs_.push_back(std::move(job)); }
    void deliver() override;
    void cancelAll() override { jobs_.clear(); }

private:
    std::deque<std::function<Completion()>> jobs_;
};

/// Decodes nothing and remembers what was played. Every sound lasts LENGTH on the stepped clock.
class SilentAudio : public platform::Audio {
public:
    static constexpr Seconds LENGTH{1};

    struct Playing {
        std::string id; ///< the file's name without its extension
        platform::Mix mix;
        Seconds end;
    };

    explicit SilentAudio(const platform::Clock& clock) : clock_(clock) {}

    /// The id of every sound that was started, muted or not, in order. Tests may clear it.
    std::vector<std::string> played;

    /// What is playing now at a volume above 0.
    std::vector<std::string> audible() const;

    std::shared_ptr<platform::Sound> load(const std::string& path) override;
    std::optional<platform::Channel> play(const std::shared_ptr<platform::Sound>& sound, int repetitions,
                                          platform::Mix mix) override;
    void setMix(platform::Channel channel, platform::Mix mix) override;
    bool isPlaying(platform::Channel channel) const override;
    void stop(platform::Channel channel) override { channels_.erase(channel); }
    void stopAll() override { channels_.clear(); }

private:
    const platform::Clock& clock_;
    std::map<platform::Channel, Playing> channels_;
    std::uint64_t channelsUsed_ = 0;
};

struct RecordingSystem : platform::System {
    std::vector<std::string> addressesOpened;
    std::optional<platform::Acceleration> tilt;
    bool keptAwake = false;
    bool exited = false;

    void openAddress(const std::string& address) override { addressesOpened.push_back(address); }
    void keepAwake() override { keptAwake = true; }
    void exit() override { exited = true; }
    std::optional<platform::Acceleration> acceleration() override { return tilt; }
};

struct GivenFacts : platform::DeviceFacts {
    platform::DeviceProperties properties{"Test", "Android", "4.4.2"};
    std::string description = "iPhone OS 7.0.4 iPhone6,1";
    std::string locale = "en";
    std::vector<platform::NetworkInterface> interfaces;

    platform::DeviceProperties readProperties() const override { return properties; }
    std::string osDescription() const override { return description; }
    std::string localeName() const override { return locale; }
    std::vector<platform::NetworkInterface> networkInterfaces() const override { return interfaces; }
};

struct RecordingLog : platform::LogSink {
    /// Long runs turn this off, so that no lines are formed or kept.
    bool recording = true;
    std::vector<std::string> lines;

    /// Such as "picture farmer".
    std::set<std::string> missingMedia;

    bool enabled() const override { return recording; }
    void write(std::string_view line) override;
    void missing(std::string_view kind, std::string_view name) override;
};

} // namespace support
