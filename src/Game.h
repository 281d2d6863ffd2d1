#pragma once

#include "core/events/NavigationEvent.h"
#include "core/objects/BrisklaneSprite.h"
#include "support/Singleton.h"

#include <optional>

namespace harvelle {

class HUD;
class InGame;
class MapContainer;
class PostGame;
class PreGame;
class RopeBox;

/// The root of the game's stage. It shows the loading screen, then makes every screen once, with the HUD on
/// top, and switches between them on CHANGE_SCREEN.
class Game : public BrisklaneSprite, public support::Singleton<Game> {
public:
    /// The pop-up boards that are on screen.
    static inline int openRopeBoxes = 0;

    /// From the start of a level until the return to the map.
    static inline bool isInGame = false;

    explicit Game(std::shared_ptr<HUD> hud);
    ~Game() override;

    /// Puts a pop-up above every screen and below the HUD. It is lifted out if a level starts behind it.
    RopeBox& addBehindHUD(std::shared_ptr<RopeBox> popUp);

    /// Starts a level, from whichever screen.
    void play(std::shared_ptr<Level> level);

    bool loaded() const { return screenWelcome_ != nullptr; }

    /// The screen that was asked for last.
    ScreenId screen() const { return screen_; }

    /// The clock of the pieces' idle animations.
    Juggler& idleAnimationJuggler() { return idleAnimationJuggler_; }

private:
    struct Pools;

    void createScreens();
    void changeScreen(const NavigationEvent& event);
    void tellOfStore(bool starting);

    Juggler idleAnimationJuggler_;
    std::unique_ptr<Pools> pools_;
    std::shared_ptr<HUD> hud_;
    MapContainer* screenWelcome_ = nullptr;
    InGame* screenInGame_ = nullptr;
    PreGame* screenPreGame_ = nullptr;
    PostGame* screenPostGame_ = nullptr;
    ScreenId screen_ = SCREEN_WELCOME;
    std::weak_ptr<RopeBox> storeNotice_;
    /// Whether the unsaved progress that was told of was of a trouble that may pass.
    std::optional<bool> toldUnsaved_;
    bool toldRemade_ = false;
};

} // namespace harvelle
