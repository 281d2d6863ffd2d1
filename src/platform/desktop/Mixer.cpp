/*
 * Loads sounds as 16-bit samples and plays them on SDL_mixer's channels, here called voices. The
 * constructor opens the device, or leaves a task to open a silent one, and `opened_` tells when
 * either is done; `format_` may be read only after waiting for it. `load` turns a file into a
 * `Chunk`, and `play` puts that on a free voice and hands out a `Channel`, which the other methods
 * trace back to its voice through `voiceOf`.
 */
#include "platform/desktop/Mixer.h"

#include "platform/desktop/StandardErrorInto.h"

#include <SDL_mixer.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

namespace platform::desktop {
namespace {

/// What the mixer asks for, and gets: SDL converts for a device that plays otherwise.
constexpr SDL_AudioSpec FORMAT{.freq = 44100, .format = AUDIO_S16SYS, .channels = 2, .samples = 1024};

// `samples` may point into `pcm`. Members are destroyed in reverse order, so `pcm` must stay
// declared first to outlive it.
struct Chunk : Sound {
    std::vector<std::uint8_t> pcm; ///< when the chunk does not own its samples
    Owned<Mix_Chunk, Mix_FreeChunk> samples;
};

/// A file in memory, as the Vorbis decoder reads it.
struct Reader {
    const std::string& file;
    std::size_t at = 0;

    static std::size_t read(void* to, std::size_t size, std::size_t count, void* self) {
        Reader& reader = *static_cast<Reader*>(self);
        // Near the end this gives fewer bytes than asked, as fread does: with 100 left, a request
        // for 8192 items of one byte returns 100, and the next one 0.
        const std::size_t bytes = std::min(size * count, reader.file.size() - reader.at);
        std::memcpy(to, reader.file.data() + reader.at, bytes);
        reader.at += bytes;
        return size == 0 ? 0 : bytes / size;
    }

    static int seek(void* self, ogg_int64_t offset, int whence) {
        Reader& reader = *static_cast<Reader*>(self);
        const auto from = whence == SEEK_SET   ? 0
                          : whence == SEEK_CUR ? static_cast<ogg_int64_t>(reader.at)
                                               : static_cast<ogg_int64_t>(reader.file.size());
        // Keeping `at` from 0 to the file's size means that the subtraction in `read` cannot wrap.
        // The end itself is allowed: in a file of 1000 bytes, SEEK_END with -100 gives 900, and
        // with 1 it fails.
        if (from + offset < 0 || from + offset > static_cast<ogg_int64_t>(reader.file.size()))
            return -1;
        reader.at = static_cast<std::size_t>(from + offset);
        return 0;
    }

    static long tell(void* self) { return static_cast<long>(static_cast<Reader*>(self)->at); }
};

int scaled(double share, int full) {
    return static_cast<int>(std::lround(std::clamp(share, 0.0, 1.0) * full));
}

void applyMix(int voice, Mix mix) {
    Mix_Volume(voice, scaled(mix.volume, MIX_MAX_VOLUME));
    // The nearer side stays at full and only the other fades: a panning of 0.5 gives 128 on the
    // left, and on the right 1.5, which is clamped to 255. At 0 both are 255.
    Mix_SetPanning(voice, scaled(1 - mix.panning, 255), scaled(1 + mix.panning, 255));
}

} // namespace

// SDL_mixer decodes one file at a time, however many threads ask, which held up the loading: this decodes on
// as many threads as there are. What it leaves to SDL_mixer comes out as before, converted its way.
std::optional<std::vector<std::uint8_t>> decodeVorbis(const std::string& file, const SDL_AudioSpec& format) {
    if (!file.starts_with("OggS"))
        return std::nullopt;
    Reader reader{file};
    OggVorbis_File vorbis;
    if (ov_open_callbacks(&reader, &vorbis, nullptr, 0,
                          {Reader::read, Reader::seek, nullptr, Reader::tell}) != 0)
        return std::nullopt;
    // Made only after a successful opening, this clears the decoder on every return below. The
    // decoder reads from `reader`, which is declared earlier and so outlives it.
    const Owned<OggVorbis_File, ov_clear> closing(&vorbis);
    const vorbis_info* info = ov_info(&vorbis, -1);
    if (!info || ov_streams(&vorbis) != 1 || format.format != AUDIO_S16SYS ||
        info->channels != format.channels || info->rate != format.freq)
        return std::nullopt;

    std::vector<std::uint8_t> pcm;
    // Two bytes for each sample: one second of stereo at 44100 Hz takes 176400. An unknown length
    // comes as a negative number, and then the vector grows as it goes.
    if (const ogg_int64_t frames = ov_pcm_total(&vorbis, -1); frames > 0)
        pcm.reserve(static_cast<std::size_t>(frames) * format.channels * 2);
    std::array<char, 16384> buffer{};
    for (int stream = 0;;) {
        const long bytes = ov_read(&vorbis, buffer.data(), static_cast<int>(buffer.size()),
                                   SDL_BYTEORDER == SDL_BIG_ENDIAN, 2, 1, &stream);
        if (bytes == 0)
            return pcm;
        // A hole is a gap in the data: it is negative too, so nothing is appended and decoding
        // goes on. Any other error gives up the whole file.
        if (bytes < 0 && bytes != OV_HOLE)
            return std::nullopt;
        pcm.insert(pcm.end(), buffer.data(), buffer.data() + std::max(bytes, 0L));
    }
}

Mixer::Mixer(const Files& files, LogSink& log) : files_(files) {
    if (openDevice()) {
        prepare();
        // A future that is ready at once lets the other methods wait in the same way whether or
        // not a task was needed.
        std::promise<void> opened;
        opened.set_value();
        opened_ = opened.get_future().share();
        return;
    }
    log.write(sdlError("playing in silence").what());
    // Letting go of the driver that failed waits a tenth of a second for its thread, and the start need not.
    // Neither that nor the silent driver writes to the console, which stays as it is.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "dummy", SDL_HINT_OVERRIDE);
    // What the task throws stays in the future, and every later wait throws it again.
    opened_ = std::async(std::launch::async, [this] {
                  freeSdlsShareOfThisThreadAtItsEnd();
                  subsystem_.reset();
                  if (!subsystem_.emplace(SDL_INIT_AUDIO).running() || !openMixer())
                      throw sdlError("cannot start the mixer");
                  prepare();
              }).share();
}

Mixer::~Mixer() {
    // This also waits for the task, which uses `this`. The voices are then halted before their
    // sounds are let go, and the mixer is closed before `subsystem_` ends with the other members.
    if (deviceIsOpen())
        Mix_HaltChannel(-1);
    voices_ = {};
    Mix_CloseAudio();
    Mix_Quit();
}

bool Mixer::openDevice() {
    // ALSA prints a page of complaints on a machine without a sound card.
    const StandardErrorInto quiet("/dev/null");
    return subsystem_.emplace(SDL_INIT_AUDIO).running() && openMixer();
}

bool Mixer::openMixer() {
    return Mix_OpenAudioDevice(FORMAT.freq, FORMAT.format, FORMAT.channels, FORMAT.samples, nullptr, 0) == 0;
}

void Mixer::prepare() {
    // Loaded now, since the workers would race to do it.
    Mix_Init(MIX_INIT_OGG);
    // One channel for each entry of `voices_`, so that SDL_mixer's channel number is also the
    // index there.
    Mix_AllocateChannels(VOICES);
    int channels = 0;
    Mix_QuerySpec(&format_.freq, &format_.format, &channels);
    format_.channels = static_cast<Uint8>(channels);
}

void Mixer::waitForTheDevice() const {
    opened_.get();
}

bool Mixer::deviceIsOpen() const noexcept {
    try {
        waitForTheDevice();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

std::shared_ptr<Sound> Mixer::load(const std::string& path) {
    const std::optional<std::string> file = files_.read(path);
    if (!file)
        return nullptr;
    // Decoding needs no device, so it can go on while the device is being opened. It aims at
    // `FORMAT`, as `format_` may not be known yet; on a mismatch below, SDL_mixer decodes the file
    // again and converts it.
    std::optional<std::vector<std::uint8_t>> pcm = decodeVorbis(*file, FORMAT);
    waitForTheDevice();
    freeSdlsShareOfThisThreadAtItsEnd();
    auto chunk = std::make_shared<Chunk>();
    if (pcm && format_.freq == FORMAT.freq && format_.format == FORMAT.format &&
        format_.channels == FORMAT.channels) {
        chunk->pcm = std::move(*pcm);
        // SDL_mixer does not copy these samples, so the pointer is taken only after the move into
        // the chunk.
        chunk->samples.reset(Mix_QuickLoad_RAW(chunk->pcm.data(), static_cast<Uint32>(chunk->pcm.size())));
    } else {
        chunk->samples.reset(
            Mix_LoadWAV_RW(SDL_RWFromConstMem(file->data(), static_cast<int>(file->size())), 1));
    }
    return chunk->samples ? chunk : nullptr;
}

std::optional<Channel> Mixer::play(const std::shared_ptr<Sound>& sound, int repetitions, Mix mix) {
    waitForTheDevice();
    // With all voices busy this is -1, and the new sound is dropped rather than cut another short.
    const int voice = Mix_GroupAvailable(-1);
    if (!sound || voice < 0)
        return std::nullopt;
    applyMix(voice, mix);
    // SDL_mixer counts the repeats after the first time, so 3 repetitions become 2, and 1 or less
    // becomes 0. It never gets -1, which would play without end.
    if (Mix_PlayChannel(voice, static_cast<Chunk&>(*sound).samples.get(), std::max(repetitions, 1) - 1) < 0)
        return std::nullopt;
    // The voice shares the sound, so its samples live on while it plays even if the caller lets
    // go. The old entry goes only now, when this voice had already fallen silent.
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
    if (deviceIsOpen())
        Mix_HaltChannel(-1);
}

std::optional<int> Mixer::voiceOf(Channel channel) const {
    if (!deviceIsOpen())
        return std::nullopt;
    // An entry outlasts its sound, hence the question to SDL_mixer. Numbers are not reused: if
    // channel 7 ended and its voice now plays channel 8, looking for 7 finds nothing.
    for (int voice = 0; voice < VOICES; ++voice)
        if (voices_[voice].channel == channel && Mix_Playing(voice))
            return voice;
    return std::nullopt;
}

} // namespace platform::desktop
