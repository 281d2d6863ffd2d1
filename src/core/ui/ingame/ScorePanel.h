#pragma once

#include "core/entities/Level.h"
#include "core/objects/BrisklaneSprite.h"

#include <array>

namespace harvelle {

class ScoreBar;

/// The score as a number and as a bar, with a star that lights up at each of the level's three thresholds.
class ScorePanel : public BrisklaneSprite {
public:
    explicit ScorePanel(const std::array<int, Level::MAX_STARS>& starsScore);

    int getScore() const { return score_; }
    void setScoreValue(int score);

private:
    struct StarScore {
        int threshold = 0;
        Image* image = nullptr;
    };

    std::array<StarScore, Level::MAX_STARS> stars_;
    ScoreBar* bar_ = nullptr;
    TextField* text_ = nullptr;
    Task pulse_;
    int score_ = 0;
};

} // namespace harvelle
