#pragma once

namespace harvelle {

class Attempt;

/// Applies the boosters chosen on the pre-game screen to a start board and takes them from their stocks. One
/// without stock, or without vegetables to act on, is neither applied nor charged.
void doBoosterPreGame(Attempt& attempt);

} // namespace harvelle
