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

    bool isPlaying() const { return playback_.active(); }
    int numFrames() const { return static_cast<int>(frames_.size()); }
    int currentFrame() const { return currentFrame_; }
    const Texture& frame(int index) const { return frames_.at(index); }

private:
    void play(std::optional<int> framesToGo);
    void run();
    void advance(Seconds elapsed);
    void showFrame(int index);

    std::vector<Texture> frames_;
    Seconds frameTime_;
    Juggler* juggler_ = nullptr;
    Task playback_;
    int currentFrame_ = 0;
    Seconds shownFor_{};
    std::optional<int> framesToGo_; ///< nothing while it loops
};

} // namespace display
