#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

/// A decoded sound, of use only to the Audio that loaded it.
class Sound {
public:
    virtual ~Sound() = default;
};

/// One playing of a sound. Ids are never reused, so a channel that has ended is safe to pass anywhere.
enum class Channel : std::uint64_t {};

struct Mix {
    double volume = 1;  ///< 0 to 1
    double panning = 0; ///< -1 left to 1 right
};

class Audio {
public:
    virtual ~Audio() = default;

    /// Decodes one of the application's files; null if that fails. Safe on any thread.
    virtual std::shared_ptr<Sound> load(const std::string& path) = 0;

    /// Plays a sound `repetitions` times in a row; nothing when no channel is free.
    virtual std::optional<Channel> play(const std::shared_ptr<Sound>& sound, int repetitions, Mix mix) = 0;
    virtual void setMix(Channel channel, Mix mix) = 0;
    virtual bool isPlaying(Channel channel) const = 0;
    virtual void stop(Channel channel) = 0;
    virtual void stopAll() = 0;
};

} // namespace platform
