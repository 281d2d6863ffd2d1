/*
 * Steps an image through its textures from a callback on a juggler. Each start sets how many
 * frames are left to go, and the callback cancels itself when that count reaches zero.
 */
#include "display/MovieClip.h"

#include "display/Runtime.h"

#include <algorithm>

namespace display {

// An empty list throws here, so the modulo by numFrames() never meets zero.
MovieClip::MovieClip(std::vector<Texture> frames, double framesPerSecond)
    : Image(frames.at(0)), frames_(std::move(frames)), frameTime_(1 / framesPerSecond) {}

void MovieClip::setJuggler(Juggler& juggler) {
    juggler_ = &juggler;
    if (isPlaying())
        run();
}

void MovieClip::loop() {
    play(std::nullopt);
}

void MovieClip::playOnce() {
    stop();
    play(numFrames());
}

void MovieClip::playTo(int frame) {
    const int last = std::clamp(frame, 0, numFrames() - 1);
    if (last == currentFrame_)
        playback_.cancel();
    else
        play((last - currentFrame_ + numFrames()) % numFrames());
}

void MovieClip::stop() {
    playback_.cancel();
    showFrame(0);
}

void MovieClip::play(std::optional<int> framesToGo) {
    framesToGo_ = framesToGo;
    if (isPlaying())
        return;
    shownFor_ = {};
    run();
}

void MovieClip::run() {
    // A playing clip that changes its juggler would otherwise be advanced by both.
    playback_.cancel();
    playback_ = everyAdvance(juggler_ ? *juggler_ : Runtime::getInstance().juggler(),
                             [this](Seconds elapsed) { advance(elapsed); });
}

void MovieClip::advance(Seconds elapsed) {
    shownFor_ += elapsed;
    while (shownFor_ >= frameTime_ - TIME_TOLERANCE) {
        shownFor_ -= frameTime_;
        showFrame((currentFrame_ + 1) % numFrames());
        if (framesToGo_ && --*framesToGo_ == 0) {
            playback_.cancel();
            return;
        }
    }
}

void MovieClip::showFrame(int index) {
    currentFrame_ = index;
    setTexture(frames_[index]);
}

} // namespace display
