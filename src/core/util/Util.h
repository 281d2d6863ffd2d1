#pragma once

#include "Constants.h"
#include "core/Display.h"
#include "platform/Device.h"

namespace harvelle {

class Item;

/// Small operations that belong to no one screen.
class Util {
public:
    static platform::Device& device();

    /// Random numbers for whatever changes play.
    static platform::Random& random();

    /// Random numbers for looks and sound, kept apart so that art never changes play.
    static platform::Random& decoration();

    /// The root of all that shows; what is added to it lies above every screen and the HUD.
    static display::Stage& stage();
    static Rect stageRect();

    /// The scale, at most 1, at which a board of this width fits on the stage.
    static double fitScale(double width);

    /// The scale, at most 1, of what would crowd a stage narrower than 16:10: map buttons and characters.
    static double narrowStageScale();

    /// The stored language if it is one of ours, else the device's, else English.
    static std::string getLanguage();

    /// What a piece can do where it stands. All three are false without a piece, and for one that is leaving.
    /// Ice keeps a piece from moving; a fence keeps it from matching too.
    static bool isMoveableItem(const Item* item);
    static bool isMatchableItem(const Item* item);
    static bool isMutableItem(const Item* item);

    /// The piece for a level file's code. `drawn` is one of the level's kinds, and a vegetable if the code is
    /// that of a random wheel or sparkling piece. A drawn egg or coin takes the place of a preset vegetable.
    static std::shared_ptr<Item> getPresetItem(ItemType drawn, ItemType preset);

    template <class T>
    static void shuffle(std::vector<T>& list) {
        for (int i = static_cast<int>(list.size()); i > 0; --i)
            std::swap(list[i - 1], list[random().below(i)]);
    }

    /// The stock that a booster comes with when it is unlocked or taught.
    static constexpr int BOOSTER_START_AMOUNT = 2;

    /// A sum that stops at the ends of the int range, for numbers that come from the store.
    static int saturatedSum(int a, int b);

    /// 0 for Sunday to 6 for Saturday, in local time.
    static int weekday();

    /// Whether the promotion kit runs on this device.
    static bool doAds();
    static void showBanner();
    static void hideBanner();

    /// An aid for layout: lets a node be dragged, or nudged by the arrow keys, and logs its position.
    static void dragger(Node& object);
};

} // namespace harvelle
