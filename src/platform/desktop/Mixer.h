#pragma once

#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/System.h"
#include "platform/desktop/Sdl.h"

#include <array>
#include <cstdint>
#include <future>
#include <optional>
#include <string>
#include <vector>

namespace platform::desktop {

/// An Ogg Vorbis file of one stream, already at the rate and with the channels of `format`, as its 16-bit
/// samples; nothing for any other file. Safe on any thread.
std::optional<std::vector<std::uint8_t>> decodeVorbis(const std::string& file, const SDL_AudioSpec& format);

/// Sound through SDL_mixer. Without a sound device it plays to nobody, so sounds still take their time.
class Mixer : public Audio {
public:
    Mixer(const Files& files, LogSink& log);
    ~Mixer() override;

    std::shared_ptr<Sound> load(const std::string& path) override;
    std::optional<Channel> play(const std::shared_ptr<Sound>& sound, int repetitions, Mix mix) override;
    void setMix(Channel channel, Mix mix) override;
    bool isPlaying(Channel channel) const override;
    void stop(Channel channel) override;
    void stopAll() override;

private:
    static constexpr int VOICES = 32;

    /// What one of the mixer's channels plays, or played last.
    struct Voice {
        Channel channel{};
        std::shared_ptr<Sound> sound;
    };

    bool openDevice();
    bool openMixer();
    void prepare();
    /// Before anything else touches SDL_mixer; throws if the device could not be opened, which ends the start
    /// with the reason when the sounds are loaded. Stopping, as on the way out, never throws.
    void waitForTheDevice() const;
    bool deviceIsOpen() const noexcept;
    std::optional<int> voiceOf(Channel channel) const;

    const Files& files_;
    std::optional<Subsystem> subsystem_;
    SDL_AudioSpec format_{}; ///< what the mixer plays: only `freq`, `format` and `channels`
    std::shared_future<void> opened_;
    std::array<Voice, VOICES> voices_;
    std::uint64_t channelsUsed_ = 0;
};

} // namespace platform::desktop
