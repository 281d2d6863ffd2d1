#pragma once

#include "display/Sprite.h"
#include "platform/Device.h"
#include "support/Singleton.h"

#include <map>

namespace display {

class BitmapFont;
class Pages;

/// The display layer of one run: its two stages, its clocks, and the way from the device to them and back.
class Runtime : public support::Singleton<Runtime> {
public:
    explicit Runtime(platform::Device& device);
    ~Runtime();

    platform::Device& device() const { return device_; }

    /// The game's stage. Whatever its size, it is scaled evenly to fit the screen and centred.
    Stage& stage() { return *stage_; }

    /// From the game's stage to the device's pixels.
    Matrix view() const;

    /// A second stage above the game's, in the device's pixels. It gets touches and keys first, and still
    /// gets touches while the runtime is paused. Keys reach the game's stage next unless it is stopped: a key
    /// pressed during a video is the game's, whose answer shows once the video is over.
    Stage& nativeStage() { return *nativeStage_; }

    /// The clock of tweens and delayed calls, and that of timeouts and intervals.
    Juggler& juggler() { return juggler_; }
    Juggler& timers() { return timers_; }

    /// The time since the run began by the device's clock, which also counts the work between frames.
    std::chrono::milliseconds uptime() const { return device_.clock.sinceEpoch() - began_; }

    /// Frames run only while the runtime is neither stopped (the background) nor paused (a video).
    /// It starts out running. A touch under way is dropped when it halts.
    void start() { stopped_ = false; }
    void stop();
    void pause();
    void resume() { paused_ = false; }
    bool running() const { return !stopped_ && !paused_; }

    /// One FRAME: the workers' completions, the timers, the frame handlers and the juggler, in that order.
    /// Nodes removed since the last step are destroyed at its end.
    void step();
    void idle(Seconds elapsed);
    void draw();
    void touch(TouchPhase phase, Point devicePosition);
    /// Returns whether the key's default action may still go ahead.
    bool key(Key key);
    void contextRecreated();

    /// Disposes of everything on both stages and destroys it at once, for the end of a run.
    void clear();

    Pages& pages() { return *pages_; }
    void addFont(std::shared_ptr<const BitmapFont> font);
    std::shared_ptr<const BitmapFont> findFont(std::string_view name) const;

private:
    friend class Node;
    friend class Owner;

    /// The touch under way.
    struct Finger {
        std::weak_ptr<Node> target;
        Stage* stage;
        Point position;
    };

    Point toStage(const Stage& stage, Point devicePosition) const;
    void beginTouch(Point devicePosition);
    void dropTouch();
    void destroyRemoved();

    platform::Device& device_;
    std::chrono::milliseconds began_ = device_.clock.sinceEpoch();
    std::unique_ptr<Pages> pages_;
    std::unique_ptr<Painter> painter_;
    std::map<std::string, std::shared_ptr<const BitmapFont>, std::less<>> fonts_;
    Juggler juggler_;
    Juggler timers_{Juggler::CallOrder::due};
    Juggler frameHandlers_;
    std::shared_ptr<Stage> stage_ = std::make_shared<Stage>();
    std::shared_ptr<Stage> nativeStage_ = std::make_shared<Stage>();
    std::vector<std::shared_ptr<Node>> removed_;
    std::optional<Finger> finger_;
    bool stopped_ = false;
    bool paused_ = false;
};

} // namespace display
