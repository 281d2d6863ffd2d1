#pragma once

#include "Clip.h"

namespace bake {

/// Plays a tune in ABC notation on the General MIDI sound font. Throws at any mistake in the notation.
Clip playTune(const std::string& abc);

/// How long a beat of the tune lasts, by its "Q:" field.
double secondsPerBeat(const std::string& abc);

/// Plays bare ABC notes in D major on a named instrument. A note of length 1 lasts `step` seconds;
/// `ring` lets every note sound on, as with a piano's pedal.
Clip playNotes(const std::string& notes, std::string_view instrument, double step, bool ring);

/// Speaks with one of espeak-ng's voices. `pitch` runs from 0 to 99.
Clip speak(const std::string& text, const std::string& voice, int pitch, int wordsPerMinute);

} // namespace bake
