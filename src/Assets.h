#pragma once

#include "core/Display.h"
#include "display/AssetManager.h"
#include "support/Singleton.h"

namespace harvelle {

/// The pictures, animations and particle descriptions of the run, by name.
class Assets : public support::Singleton<Assets> {
public:
    /// Loads the few pictures that the loading screen is made of.
    Assets();

    static display::AssetManager& assetsManager();

    /// A missing picture is logged and answered with the picture "error".
    static Texture getTexture(std::string_view name);
    static std::shared_ptr<Image> getImage(std::string_view name);

    /// The frames whose names begin so, in name order. Without any, the one frame is the picture "error".
    static const std::vector<Texture>& getAtlasTextures(std::string_view prefix);

    /// A new idle animation of a vegetable (1 to 6) or of the licorice monster (7).
    static std::shared_ptr<MovieClip> getIdleAnimation(int type);

    /// A new particle system, not yet emitting.
    static std::shared_ptr<ParticleSystem> getParticles(std::string_view description,
                                                        std::string_view texture);

    /// Hands every loaded sound to both sound managers.
    static void loadSounds();

private:
    display::AssetManager manager_;
    std::map<std::string, std::vector<Texture>, std::less<>> animations_;
};

} // namespace harvelle
