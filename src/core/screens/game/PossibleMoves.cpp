#include "core/screens/game/PossibleMoves.h"

#include "core/screens/game/Swapper.h"
#include "core/util/Delta.h"
#include "core/util/Log.h"
#include "core/util/Util.h"

namespace harvelle {

namespace {

struct Offset {
    int rows;
    int columns;
};

/// A piece that would complete a run by moving into the gap beside it.
struct Candidate {
    Offset piece;
    Offset gap;
};

constexpr Candidate INTO_COLUMN[] = {{{1, -1}, {1, 0}}, {{1, 1}, {1, 0}}};
constexpr Candidate INTO_ROW[] = {{{-1, 1}, {0, 1}}, {{1, 1}, {0, 1}}};
constexpr Candidate ONTO_COLUMN[] = {{{-2, 0}, {-1, 0}}, {{-1, -1}, {-1, 0}}, {{-1, 1}, {-1, 0}},
                                     {{2, -1}, {2, 0}},  {{2, 1}, {2, 0}},    {{3, 0}, {2, 0}}};
constexpr Candidate ONTO_ROW[] = {{{0, -2}, {0, -1}}, {{-1, -1}, {0, -1}}, {{1, -1}, {0, -1}},
                                  {{-1, 2}, {0, 2}},  {{1, 2}, {0, 2}},    {{0, 3}, {0, 2}}};

} // namespace

/// Two equal pieces, at the origin and at `mustHave`, and the ways to add a third.
struct PossibleMoves::Pattern {
    Offset mustHave;
    std::span<const Candidate> candidates;
};

bool PossibleMoves::lookForPossibles() {
    static constexpr Pattern PATTERNS[] = {
        {{2, 0}, INTO_COLUMN}, {{0, 2}, INTO_ROW}, {{1, 0}, ONTO_COLUMN}, {{0, 1}, ONTO_ROW}};

    possibleMatches_.clear();
    for (const Tile* tile : board_.visibleTiles()) {
        const Item* item = tile->item();
        if (!Swapper::isInReach(item) || !Util::isMatchableItem(item))
            continue;
        if (item->type() == ITEM_HORSESHOE) {
            matchPatternHorseshoe(*tile);
        } else {
            for (const Pattern& pattern : PATTERNS)
                matchPattern(*tile, pattern);
        }
    }
    Log::d("InGame", "lookForPossibles() possibleMatches.length: {}", possibleMatches_.size());
    return !possibleMatches_.empty();
}

void PossibleMoves::waitForPlayer() {
    idleTime_ += Delta::dt;
    if (idleTime_ <= Constants::SECONDS_TO_HINT)
        return;

    resetIdleTime();
    for (const Tile* tile : Util::decoration().pick(possibleMatches_))
        tile->item()->hint();
}

void PossibleMoves::matchPatternHorseshoe(const Tile& origin) {
    for (const Tile* neighbour : board_.neighbours(origin)) {
        if (Swapper::isInReach(neighbour->item()) && !Swapper::refuses(*origin.item(), *neighbour->item()))
            possibleMatches_.push_back({&origin, neighbour});
    }
}

void PossibleMoves::matchPattern(const Tile& origin, const Pattern& pattern) {
    const auto movableAt = [&](Offset offset) {
        const Item* item = board_.itemAt(origin.row() + offset.rows, origin.column() + offset.columns);
        return Swapper::isInReach(item) ? item : nullptr;
    };
    const auto fits = [&](const Item* item) { return item && item->type() == origin.item()->type(); };

    const Item* must = movableAt(pattern.mustHave);
    if (!fits(must))
        return;

    for (const Candidate& candidate : pattern.candidates) {
        const Item* third = movableAt(candidate.piece);
        const Item* inGap = movableAt(candidate.gap);
        if (fits(third) && inGap && !Swapper::refuses(*third, *inGap)) {
            possibleMatches_.push_back({&origin, must->tile(), third->tile()});
            return;
        }
    }
}

} // namespace harvelle
