#pragma once

#include "display/Image.h"

#include <vector>

namespace display {

/// A frame animation. It starts out stopped on its first frame, and costs nothing while it is stopped.
class MovieClip : public Image {
public:
    explicit MovieClip(std::vector<Texture> frames, double framesPerSecond = 12);

    /// Runs on a clock other than the runtime's.
    void setJuggler(Juggler& juggler);

    /// Plays from the current frame, round and round.
    void loop();

    /// Plays from the first frame to the last, and goes back to the first.
    void playOnce();

    /// Plays from the current frame and stays on `frame`.
    void playTo(int frame);

    /// Stops on the first frame.
    void stop();

    bool isPlaying() const;
    int numFrames() const;
    int currentFrame() const;
    const Texture& frame(int index) const;
};

} // namespace display
