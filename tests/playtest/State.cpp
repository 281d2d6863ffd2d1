#include "playtest/State.h"

namespace playtest {

nlohmann::json stateOf(Driver& game) {
    return {{"screen", screenName(game.screen())}, {"store", game.store().values()}, {"texts", game.texts()}};
}

} // namespace playtest
