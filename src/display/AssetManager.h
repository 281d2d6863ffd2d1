#pragma once

#include "display/Owner.h"
#include "display/ParticleSystem.h"
#include "display/Texture.h"
#include "platform/Audio.h"

#include <deque>
#include <map>
#include <vector>

namespace platform {
struct Device;
}

namespace display {

/// Loads whole folders of atlases, pictures, sounds, particle descriptions and bitmap fonts, and keeps each
/// under its name. Its textures come back after a lost context. A file that is broken throws, with its name.
class AssetManager : public Owner {
public:
    /// Loads a folder before returning: for the little that the first screen needs.
    void loadNow(const std::string& folder);

    /// Loads folders on the worker threads. `onProgress` is called between frames with a share above 0; the
    /// last call has exactly 1. The pictures go to the renderer a frame's share at a time, so that no frame
    /// stands still.
    void load(const std::vector<std::string>& folders, std::function<void(double)> onProgress);

    /// Lets go of a picture that is no longer needed. Its page goes with the last picture on it.
    void forgetTexture(const std::string& name) { textures_.erase(name); }

    /// Null when there is none of that name.
    const Texture* findTexture(std::string_view name) const;
    const ParticleConfig* findParticles(std::string_view name) const;

    /// Every texture whose name begins so, in name order.
    std::vector<Texture> getTextures(std::string_view prefix) const;
    const std::map<std::string, std::shared_ptr<platform::Sound>>& sounds() const { return sounds_; }

private:
    /// Takes in what was read from a file. The reading is safe on any thread; this is for the game's.
    struct Intake {
        /// Called again in a later frame until it returns true. An upload spends `pixelsLeft_`.
        std::function<bool(AssetManager&)> takeIn;
        bool uploads = false; ///< to the renderer, which can take a frame's time
    };
    using Reading = std::function<Intake()>;

    /// What the workers have read, waiting for its turn on the game's thread, with what it reports.
    struct Arrival {
        Intake intake;
        std::shared_ptr<Callback> report;
    };

    void takeInArrivals();

    static std::vector<Reading> readingsOf(const std::string& folder, bool urgent);
    static Intake readAtlas(platform::Device& device, const std::string& path, bool urgent);
    static Intake readPicture(platform::Device& device, const std::string& path, bool urgent);
    static Intake readFont(platform::Device& device, const std::string& path, bool urgent);
    static Intake readParticles(platform::Device& device, const std::string& path);
    static Intake readSound(platform::Device& device, const std::string& path);

    std::map<std::string, Texture, std::less<>> textures_;
    std::map<std::string, ParticleConfig, std::less<>> particles_;
    std::map<std::string, std::shared_ptr<platform::Sound>> sounds_;

    std::deque<Arrival> arrivals_;
    int pixelsLeft_ = 0; ///< that may still go to the renderer in this frame
    std::optional<std::chrono::milliseconds> framesPixelsSince_; ///< by the runtime's uptime
    Task takingIn_;

    /// Work on other threads watches this, to learn whether the manager is still there.
    std::shared_ptr<AssetManager*> self_ = std::make_shared<AssetManager*>(this);
};

} // namespace display
