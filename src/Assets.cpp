#include "Assets.h"

#include "core/util/Log.h"
#include "core/util/SoundManager.h"
#include "core/util/Util.h"

namespace harvelle {
namespace {

constexpr std::string_view TAG = "Assets";
constexpr std::array IDLE_ANIMATIONS{"item1_idle_", "item2_idle_", "item3_idle_",    "item4_idle_",
                                     "item5_idle_", "item6_idle_", "l_monster_idle_"};

} // namespace

Assets::Assets() {
    manager_.loadNow("media/textures/loading");
}

display::AssetManager& Assets::assetsManager() {
    return getInstance().manager_;
}

Texture Assets::getTexture(std::string_view name) {
    if (const Texture* texture = assetsManager().findTexture(name))
        return *texture;
    Log::d(TAG, "Graphic not found: {}", name);
    Util::device().log.missing("picture", name);
    if (const Texture* fallback = assetsManager().findTexture("error"))
        return *fallback;
    throw std::runtime_error("Assets could not be found!");
}

std::shared_ptr<Image> Assets::getImage(std::string_view name) {
    return std::make_shared<Image>(getTexture(name));
}

const std::vector<Texture>& Assets::getAtlasTextures(std::string_view prefix) {
    auto& animations = getInstance().animations_;
    if (const auto known = animations.find(prefix); known != animations.end())
        return known->second;
    std::vector<Texture> frames = assetsManager().getTextures(prefix);
    if (frames.empty())
        frames.push_back(getTexture(prefix));
    return animations.emplace(prefix, std::move(frames)).first->second;
}

std::shared_ptr<MovieClip> Assets::getIdleAnimation(int type) {
    // Type 1 is entry 0 and type 7 is entry 6; at() throws for anything outside 1 to 7.
    return std::make_shared<MovieClip>(getAtlasTextures(IDLE_ANIMATIONS.at(type - 1)));
}

std::shared_ptr<ParticleSystem> Assets::getParticles(std::string_view description, std::string_view texture) {
    const display::ParticleConfig* config = assetsManager().findParticles(description);
    if (!config) {
        Log::d(TAG, "Particles not found: {}", description);
        Util::device().log.missing("particles", description);
    }
    // An unknown description still gives a particle system, with a default configuration.
    return std::make_shared<ParticleSystem>(config ? *config : display::ParticleConfig{},
                                            getTexture(texture));
}

void Assets::loadSounds() {
    for (const auto& [name, sound] : assetsManager().sounds()) {
        SoundManager::getMusicInstance().addSound(name, sound);
        SoundManager::getSoundInstance().addSound(name, sound);
    }
}

} // namespace harvelle
