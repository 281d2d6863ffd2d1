#pragma once

#include "core/Display.h"
#include "platform/Audio.h"
#include "support/Singleton.h"

#include <map>
#include <set>

namespace harvelle {

/// Plays sounds by name. There are two, for effects and for music, so that each can be muted alone.
class SoundManager : private Owner {
public:
    static SoundManager& getSoundInstance();
    static SoundManager& getMusicInstance();

    /// Mutes or unmutes both managers and stores that as the player's preference.
    static void switchAll(bool on);

    /// Mutes the managers that the player has switched off, and unmutes the others.
    static void applyPreferences();

    /// Cuts off every effect and the music.
    static void stopAll();

    void addSound(const std::string& id, std::shared_ptr<platform::Sound> sound);

    /// An id starts at most once a frame. One that was never added is logged.
    void playSound(const std::string& id, double volume = 1, int repetitions = 1, double panning = 0);
    bool soundIsPlaying(const std::string& id) const;
    void stopSound(const std::string& id);
    void tweenVolume(const std::string& id, double volume, Seconds duration);
    void crossFade(const std::string& outId, const std::string& inId, Seconds duration, double inVolume,
                   int inRepetitions);

    /// Cross-fades to an endless track; the first track of a run starts at once, the current one plays on.
    void replaceCurrentMusicWith(const std::string& id, Seconds fadeTime = 0s);

    void muteAll(bool mute = true);
    bool isMuted() const { return muted_; }
    void clearStartCache() { startCache_.clear(); }

private:
    struct Playing {
        platform::Channel channel{};
        platform::Mix mix; ///< as it was asked for, muted or not
        Task fade;
        Task pendingStop;

        void endFade();
    };

    platform::Mix audible(platform::Mix mix) const;
    Playing* findPlaying(const std::string& id);

    std::map<std::string, std::shared_ptr<platform::Sound>> sounds_;
    std::map<std::string, Playing> currPlayingSounds_; ///< the last start of each id; never shrinks
    std::set<std::string> startCache_;
    std::string lastPlayedSound_;
    bool muted_ = false;
};

/// The two managers of a run.
struct SoundManagers : support::Singleton<SoundManagers> {
    SoundManager effects;
    SoundManager music;
};

/// Plays an effect.
void playSound(const std::string& id);

/// Changes the track with the game's usual cross-fade.
void playMusic(const std::string& id);

} // namespace harvelle
