/*
 * Draws the score as a number, a bar and a row of stars. The constructor places the stars by the
 * bar's own scale, and setScoreValue then updates all three together.
 */
#include "core/ui/ingame/ScorePanel.h"

#include "Assets.h"
#include "core/ui/ingame/ScoreBar.h"

#include <algorithm>

namespace harvelle {
namespace {

/// A star leaves its mark rather than come closer than this to the next one.
constexpr double STAR_GAP = 4;
constexpr double LEFTMOST_STAR = 42;

} // namespace

ScorePanel::ScorePanel(const std::array<int, Level::MAX_STARS>& starsScore) {
    setTouchable(false);
    addImage("score_box");

    // The bar goes on for a tenth beyond the last star.
    bar_ = &add<ScoreBar>("score_bar", starsScore.back() + starsScore.back() / 10);
    bar_->setPosition({26, 82});
    const double spacing = Assets::getTexture("star_ingame_gray").width() + STAR_GAP;
    double starX = bar_->pointOf(starsScore.back()).x + spacing;
    // Stars are placed from the last to the first, each on its mark unless the star to its right
    // pushes it left. With a spacing of 34 and marks at 200 and 190, the stars stand at 200 and
    // 166. The lower limit keeps room for the stars still to come.
    for (int i = std::ssize(stars_) - 1; i >= 0; --i) {
        const Point mark = bar_->pointOf(starsScore[i]);
        addImage("marker_" + std::to_string(i), mark, Anchor::center);
        starX = std::max(std::min(mark.x, starX - spacing), LEFTMOST_STAR + i * spacing);
        stars_[i] = {starsScore[i], &addImage("star_ingame_gray", {starX, 56}, Anchor::center)};
    }

    text_ = &add<TextField>(Size{150, 36}, "0", Fonts::brown(28));
    text_->alignPivot();
    text_->setPosition({120, 128});
}

void ScorePanel::setScoreValue(int score) {
    score_ = score;
    // Stars are only ever lit, so a lower score later leaves them on.
    for (std::size_t i = 0; i < stars_.size(); ++i) {
        if (score >= stars_[i].threshold)
            stars_[i].image->setTexture(Assets::getTexture("star_ingame_" + std::to_string(i + 1)));
    }
    bar_->setValue(score);
    text_->setText(std::to_string(score));
    // A pulse under way is left to finish, so quick scores don't pile up their scaling.
    if (!pulse_.active())
        pulse_ = text_->tween(0.3s).scaleTo(1.3).yoyo(2).task();
}

} // namespace harvelle
