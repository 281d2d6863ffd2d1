/*
 * Sets the run's starting values; Harvelle then overwrites the platform flags and stage width.
 */
#include "Constants.h"

namespace harvelle {

void Constants::setGame() {
    ADS_ENABLED = true;
    LIFE_SYSTEM = true;
    DAILY_BONUS = true;
    STAGE_WIDTH = 1280;
    IOS = ANDROID = false;
    isFirstStart = false;
    TURNS_LEFT = GOALS_LEFT = 0;
}

} // namespace harvelle
