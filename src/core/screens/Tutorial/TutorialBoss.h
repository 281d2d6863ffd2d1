/*
 * Shows the boss's picture and text in a closable lesson without holes, drawn once the base has
 * dimmed the stage.
 */
#pragma once

#include "core/screens/Tutorial/Tutorial.h"
#include "core/util/Language.h"

namespace harvelle {

/// Introduces the boss.
class TutorialBoss : public Tutorial {
public:
    explicit TutorialBoss(const Grid<Tile*>& tiles)
        : Tutorial(tiles, {.text = Language::getString("TUTORIAL_BOSS"), .closeButton = true}) {
        drawExhibit("boss_idle_01", 1.5);
    }
};

} // namespace harvelle
