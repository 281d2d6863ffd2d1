#pragma once

#include "Clip.h"

#include <optional>

namespace bake {

/// Plays a tune in ABC notation on the General MIDI sound font. Throws at any mistake in the notation.
Clip playTune(const std::string& abc);

/// How long a beat of the tune lasts, by its "Q:" field.
double secondsPerBeat(const std::string& abc);

/// Plays bare ABC notes in D major on a named instrument. A note of length 1 lasts `step` seconds;
/// `ring` lets every note sound on, as with a piano's pedal.
Clip playNotes(const std::string& notes, std::string_view instrument, double step, bool ring);

/// Speaks with one of espeak-ng's voices, "LANGUAGE" or "LANGUAGE+VARIANT". `pitch` runs from 0 to 99.
/// A variant of that name in `variants` is one of our own and is used in place of any of espeak-ng's.
Clip speak(const std::string& text, const std::string& voice, int pitch, int wordsPerMinute,
           const fs::path& variants);

/// Our own variant file of `voice`, if it names one in `variants`, or else nothing.
std::optional<fs::path> ownVariant(const std::string& voice, const fs::path& variants);

} // namespace bake
