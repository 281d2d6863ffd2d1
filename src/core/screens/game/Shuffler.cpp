#include "core/screens/game/Shuffler.h"

#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/ShoutOut.h"
#include "core/util/Language.h"
#include "core/util/Util.h"

namespace harvelle {

void Shuffler::shuffleBoard(Callback done) {
    static constexpr Seconds TIME = 1.4s;
    ShoutOut::doShoutOut(Language::getString("NO_MORE_MOVES"), 2s, {}, 0x888888);

    const std::vector<Item*> pieces = deal();
    if (pieces.empty())
        return attempt_.levelEnd.loseWithoutMoves();

    for (Item* item : pieces) {
        item->tween(TIME / 2, Transition::easeInBack).scaleTo(0).then([this, item] {
            item->setPosition(item->tile()->position());
            attempt_.effects.createParticleMatch(*item->tile());
            item->tween(TIME / 2, Transition::easeOutBack).scaleTo(1);
        });
    }
    attempt_.timeout(TIME, [this, done = std::move(done)] {
        attempt_.licorice.holdBack(1);
        done();
    });
}

bool Shuffler::ensureMove() {
    if (attempt_.possibleMoves.lookForPossibles())
        return true;

    const std::vector<Item*> pieces = deal();
    for (Item* item : pieces)
        item->setPosition(item->tile()->position());
    return !pieces.empty();
}

std::vector<Item*> Shuffler::deal() {
    constexpr int MOST_TRIES = 200;
    std::vector<Tile*> cells;
    std::vector<Item*> before;
    for (Tile* tile : board_.visibleTiles()) {
        if (Util::isMoveableItem(tile->item()) && tile->item()->isShuffelble()) {
            cells.push_back(tile);
            before.push_back(tile->item());
        }
    }
    const auto arrange = [&](const std::vector<Item*>& pieces) {
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i]->setItem(pieces[i]);
    };

    std::vector<Item*> pieces = before;
    for (int tries = 0; tries < MOST_TRIES; ++tries) {
        Util::shuffle(pieces);
        arrange(pieces);
        if (lookForMatches(board_).empty() && attempt_.possibleMoves.lookForPossibles())
            return pieces;
    }
    arrange(before);
    return {};
}

} // namespace harvelle
