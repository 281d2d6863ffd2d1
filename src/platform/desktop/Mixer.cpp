#include "platform/desktop/Mixer.h"

#include <SDL_mixer.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>

namespace platform::desktop {
namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int BUFFER_SAMPLES = 1024;

struct Chunk : Sound {
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
};

/// ALSA prints a page of complaints on a machine without a sound card.
class QuietConsole {
public:
    QuietConsole() {
        const int nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietConsole(const QuietConsole&) = delete;
    QuietConsole& operator=(const QuietConsole&) = delete;
    ~QuietConsole() {
        dup2(console_, STDERR_FILENO);
        close(console_);
    }

private:
    int console_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
};

int scaled(double share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * full));
}

void applyMix(int voice, Mix mix) {
    Mix_Volume(voice, scaled(mix.volume, MIX_MAX_VOLUME));
    Mix_SetPanning(voice, scaled(1 - mix.panning, 255), scaled(1 + mix.panning, 255));
}

} // namespace

Mixer::Mixer(const Files& files, LogSink& log) : files_(files) {
    if (!openDevice()) {
        log.write(sdlError("playing in silence").what());
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
        if (!openDevice())
            throw sdlError("cannot start the mixer");
    }
    // Loaded now, since the workers would race to do it.
    Mix_Init(MIX_INIT_OGG);
    Mix_AllocateChannels(VOICES);
}

Mixer::~Mixer() {
    Mix_HaltChannel(-1);
    voices_ = {};
    Mix_CloseAudio();
    Mix_Quit();
}

bool Mixer::openDevice() {
    const QuietConsole quiet;
    return subsystem_.emplace(SDL_INIT_AUDIO).running() &&
           Mix_OpenAudioDevice(SAMPLE_RATE, AUDIO_S16SYS, 2, BUFFER_SAMPLES, nullptr, 0) == 0;
}

std::shared_ptr<Sound> Mixer::load(const std::string& path) {
    const std::optional<std::string> file = files_.read(path);
    if (!file)
        return nullptr;
    auto chunk = std::make_shared<Chunk>();
    chunk->samples.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1));
    return chunk->samples ? chunk : nullptr;
}

std::optional<Channel> Mixer::play(const std::shared_ptr<Sound>& sound, int repetitions, Mix mix) {
    const int voice = Mix_GroupAvailable(-1);
    if (!sound || voice < 0)
        return std::nullopt;
    applyMix(voice, mix);
    if (Mix_PlayChannel(voice, static_cast<Chunk&>(*sound).samples.get(), std::max(repetitions, 1) - 1) < 0)
        return std::nullopt;
    voices_[voice] = {Channel{++channelsUsed_}, sound};
    return voices_[voice].channel;
}

void Mixer::setMix(Channel channel, Mix mix) {
    if (const auto voice = voiceOf(channel))
        applyMix(*voice, mix);
}

bool Mixer::isPlaying(Channel channel) const {
    return voiceOf(channel).has_value();
}

void Mixer::stop(Channel channel) {
    if (const auto voice = voiceOf(channel))
        Mix_HaltChannel(*voice);
}

void Mixer::stopAll() {
    Mix_HaltChannel(-1);
}

std::optional<int> Mixer::voiceOf(Channel channel) const {
    for (int voice = 0; voice < VOICES; ++voice)
        if (voices_[voice].channel == channel && Mix_Playing(voice))
            return voice;
    return std::nullopt;
}

} // namespace platform::desktop
