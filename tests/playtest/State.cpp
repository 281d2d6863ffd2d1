/*
 * Describes the game as one JSON object of screen, stored values and texts, to which a running
 * attempt adds its level, counters and board.
 */
#include "playtest/State.h"

#include "core/screens/game/Attempt.h"
#include "core/ui/ingame/GameUI.h"
#include "playtest/BoardPlay.h"

namespace playtest {

namespace {

nlohmann::json levelState(const harvelle::Attempt& attempt) {
    const BoardView view(attempt.board());
    nlohmann::json board;
    for (int row = 0; row < BoardView::SIZE; ++row) {
        // Indexing turns the empty JSON value into nested arrays that grow as they are filled, the
        // outer index being the row.
        for (int column = 0; column < BoardView::SIZE; ++column)
            board[row][column] = view.at({row, column}).piece.type;
    }

    const auto& ui = harvelle::GameUI::getInstance();
    return {{"level", attempt.level()->levelId},
            {"gameState", attempt.gameState()},
            {"innerState", attempt.innerState()},
            {"score", ui.getScore()},
            {"turnsLeft", ui.getTurnsLeft()},
            {"goalLeft", std::max(0, ui.goalAmountLeft())},
            {"board", board}};
}

} // namespace

nlohmann::json stateOf(Driver& game) {
    nlohmann::json state{
        {"screen", screenName(game.screen())}, {"store", game.store().values()}, {"texts", game.texts()}};
    // The level's keys join the top level of the object and are absent when no attempt runs.
    if (const harvelle::Attempt* attempt = findAttempt())
        state.update(levelState(*attempt));
    return state;
}

} // namespace playtest
