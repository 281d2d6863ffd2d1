/*
 * Starts, fades and stops sounds by id, with one manager for effects and one for music on the same
 * audio device. For each id a manager remembers the channel of its last start, the mix that was
 * asked for and any running fade. Muting changes what is sent to the device but not the remembered
 * mix, so unmuting brings back the right volume. A started id stays in the start cache and cannot
 * start again until clearStartCache is called.
 */
#include "core/util/SoundManager.h"

#include "core/util/Log.h"
#include "core/util/SharedUtil.h"
#include "core/util/Util.h"

#include <limits>

namespace harvelle {
namespace {

constexpr std::string_view TAG = "SoundManager";
constexpr double MUSIC_VOLUME = 0.5;
constexpr int ENDLESS = std::numeric_limits<int>::max();

platform::Audio& audio() {
    return Util::device().audio;
}

} // namespace

SoundManager& SoundManager::getSoundInstance() {
    return SoundManagers::getInstance().effects;
}

SoundManager& SoundManager::getMusicInstance() {
    return SoundManagers::getInstance().music;
}

void SoundManager::switchAll(bool on) {
    getSoundInstance().muteAll(!on);
    getMusicInstance().muteAll(!on);
    SharedUtil::transaction([on] {
        SharedUtil::setSound(on);
        SharedUtil::setMusic(on);
    });
}

void SoundManager::applyPreferences() {
    getMusicInstance().muteAll(!SharedUtil::getMusicPreferences());
    getSoundInstance().muteAll(!SharedUtil::getSoundPreferences());
}

void SoundManager::stopAll() {
    audio().stopAll();
}

void SoundManager::addSound(const std::string& id, std::shared_ptr<platform::Sound> sound) {
    sounds_[id] = std::move(sound);
}

void SoundManager::playSound(const std::string& id, double volume, int repetitions, double panning) {
    const auto sound = sounds_.find(id);
    if (sound == sounds_.end()) {
        Log::d(
            TAG,
            "The sound you are trying to play ({}) is not in the Sound Manager. Try adding it to the Sound "
            "Manager first.",
            id);
        Util::device().log.missing("sound", id);
        return;
    }
    // The id enters the cache before the start is tried, so a start that yields no channel blocks
    // it too until the cache is cleared.
    if (!startCache_.insert(id).second)
        return;

    const platform::Mix mix{volume, panning};
    const auto channel = audio().play(sound->second, repetitions, audible(mix));
    if (!channel)
        return;
    Playing& playing = currPlayingSounds_[id];
    // The record may still belong to an earlier start of this id. Its fade or pending stop would
    // otherwise go on and act on the new channel.
    playing.endFade();
    playing.channel = *channel;
    playing.mix = mix;
    lastPlayedSound_ = id;
}

bool SoundManager::soundIsPlaying(const std::string& id) const {
    const auto found = currPlayingSounds_.find(id);
    return found != currPlayingSounds_.end() && audio().isPlaying(found->second.channel);
}

void SoundManager::stopSound(const std::string& id) {
    if (Playing* playing = findPlaying(id)) {
        playing->endFade();
        audio().stop(playing->channel);
    }
}

void SoundManager::tweenVolume(const std::string& id, double volume, Seconds duration) {
    Playing* playing = findPlaying(id);
    if (!playing)
        return;
    // A track that is asked for again while it fades out must not be stopped by that earlier fade.
    playing->endFade();
    // The captured record stays valid through the fade, since a map does not move its entries and
    // none is erased. Each step also updates the remembered volume, so a fade that is broken off
    // halfway from 0.5 to 0 leaves 0.25, and the next one starts there.
    const auto fade = [this, playing, from = playing->mix.volume, volume](double share) {
        playing->mix.volume = from + (volume - from) * share;
        audio().setMix(playing->channel, audible(playing->mix));
    };
    playing->fade = animate(duration, Transition::linear, fade).task();
}

void SoundManager::crossFade(const std::string& outId, const std::string& inId, Seconds duration,
                             double inVolume, int inRepetitions) {
    // A new track starts silent and is then faded in. One that still sounds, perhaps because it
    // was fading out, rises from its present volume instead of starting over.
    if (!soundIsPlaying(inId))
        playSound(inId, 0, inRepetitions);
    tweenVolume(outId, 0, duration);
    tweenVolume(inId, inVolume, duration);
    // Has to come after tweenVolume, whose endFade would cancel the stop again. Without the stop
    // an endless track would play on at volume 0.
    if (Playing* fadingOut = findPlaying(outId))
        fadingOut->pendingStop = delay(duration, [this, outId] { stopSound(outId); });
}

void SoundManager::replaceCurrentMusicWith(const std::string& id, Seconds fadeTime) {
    // A track that is already current and still sounding falls through both branches and plays on.
    // The cross-fade gets a copy of the old id, because playSound overwrites lastPlayedSound_ on
    // the way and a reference to it would then name the new track.
    if (lastPlayedSound_.empty() || (id == lastPlayedSound_ && !soundIsPlaying(id)))
        playSound(id, MUSIC_VOLUME, ENDLESS);
    else if (id != lastPlayedSound_)
        crossFade(std::string(lastPlayedSound_), id, fadeTime, MUSIC_VOLUME, ENDLESS);
    // crossFade does not call playSound for a track that is still sounding, so the new id has to
    // be recorded here.
    lastPlayedSound_ = id;
}

void SoundManager::muteAll(bool mute) {
    muted_ = mute;
    for (const auto& [id, playing] : currPlayingSounds_)
        audio().setMix(playing.channel, audible(playing.mix));
}

platform::Mix SoundManager::audible(platform::Mix mix) const {
    return {muted_ ? 0 : mix.volume, mix.panning};
}

SoundManager::Playing* SoundManager::findPlaying(const std::string& id) {
    return soundIsPlaying(id) ? &currPlayingSounds_.at(id) : nullptr;
}

void SoundManager::Playing::endFade() {
    fade.cancel();
    pendingStop.cancel();
}

void playSound(const std::string& id) {
    SoundManager::getSoundInstance().playSound(id);
}

void playMusic(const std::string& id) {
    SoundManager::getMusicInstance().replaceCurrentMusicWith(id, 2s);
}

} // namespace harvelle
