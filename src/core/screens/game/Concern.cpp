/*
 * Binds a part to its attempt and to that attempt's board.
 */
#include "core/screens/game/Concern.h"

#include "core/screens/game/Attempt.h"

namespace harvelle {

Concern::Concern(Attempt& attempt) : attempt_(attempt), board_(attempt.board()) {}

} // namespace harvelle
