/*
 * Drives two display trees from the device: time enters through step and idle, touches and keys
 * through touch and key, and pictures leave through draw. Nodes that collect in removed_ are let
 * go by destroyRemoved at the end of a step or an idle, not while the handlers run. One finger is
 * followed at a time through a weak pointer, so a touch is delivered only after a check that its
 * target still lives on the stage where the touch began.
 */
#include "display/Runtime.h"

#include "display/BitmapFont.h"
#include "display/Pages.h"
#include "display/Painter.h"

#include <algorithm>
#include <utility>

namespace display {

Runtime::Runtime(platform::Device& device)
    : device_(device), pages_(std::make_unique<Pages>(device)), painter_(std::make_unique<Painter>()) {
    const Size screen{static_cast<double>(device.info.screenWidth),
                      static_cast<double>(device.info.screenHeight)};
    stage_->setSize(screen);
    nativeStage_->setSize(screen);
}

Runtime::~Runtime() {
    device_.workers.cancelAll();
    clear();
}

// The smaller of the two ratios makes the whole stage fit, and the spare room is split in half. A
// stage of 400 by 300 on a screen of 1000 by 600 gives a scale of 2 and offsets of 100 and 0.
// Neither side of the stage may be zero, as both are divisors.
Matrix Runtime::view() const {
    const Size screen = nativeStage_->size();
    const Size size = stage_->size();
    const double scale = std::min(screen.width / size.width, screen.height / size.height);
    return {scale,
            0,
            0,
            scale,
            (screen.width - size.width * scale) / 2,
            (screen.height - size.height * scale) / 2};
}

void Runtime::stop() {
    stopped_ = true;
    dropTouch();
}

void Runtime::pause() {
    paused_ = true;
    dropTouch();
}

void Runtime::step() {
    device_.workers.deliver();
    timers_.advance(FRAME);
    // Asked again before each clock, since a timer or a frame handler may halt the runtime. The
    // timers above advance even while it is halted.
    if (running())
        frameHandlers_.advance(FRAME);
    if (running())
        juggler_.advance(FRAME);
    destroyRemoved();
}

void Runtime::idle(Seconds elapsed) {
    // From call to call, so that a timeout which another one sets is timed as it would be between frames.
    while (elapsed > Seconds::zero()) {
        // The lower bound of FRAME keeps the loop moving when a call is due at once; the upper
        // bound keeps the slices from exceeding the time given.
        const Seconds slice = std::min(elapsed, std::max(timers_.untilNextCall(), FRAME));
        timers_.advance(slice);
        elapsed -= slice;
    }
    destroyRemoved();
}

// The touch is checked first, while a removed target is still held in removed_ and can be told.
// The exchange empties removed_ before the old nodes die, so a destructor that adds to it writes
// to a fresh vector, which the loop then takes in turn.
void Runtime::destroyRemoved() {
    if (finger_) {
        const auto target = finger_->target.lock();
        if (!target || target->stage() != finger_->stage)
            dropTouch();
    }
    // A destructor may remove further nodes.
    while (!removed_.empty())
        std::exchange(removed_, {});
}

void Runtime::draw() {
    const Size screen = nativeStage_->size();
    painter_->begin(screen, device_.renderer.outputWidth() / screen.width);
    const Size size = stage_->size();
    // The clip to the stage's own size keeps the game's picture out of the margins that view
    // leaves.
    painter_->paint(*stage_, painter_->root(view()).clippedTo({0, 0, size.width, size.height}));
    painter_->paint(*nativeStage_, painter_->root());
    device_.renderer.drawFrame(static_cast<int>(screen.width), static_cast<int>(screen.height),
                               painter_->batches());
}

Point Runtime::toStage(const Stage& stage, Point devicePosition) const {
    return &stage == stage_.get() ? view().inverted().apply(devicePosition) : devicePosition;
}

void Runtime::touch(TouchPhase phase, Point devicePosition) {
    if (phase == TouchPhase::began)
        beginTouch(devicePosition);
    if (!finger_)
        return;
    const auto target = finger_->target.lock();
    if (!target || target->stage() != finger_->stage) {
        dropTouch();
        return;
    }

    Touch touch;
    touch.phase = phase;
    touch.position = toStage(*finger_->stage, devicePosition);
    // For a touch that has just begun, the finger already holds this point, so previous equals
    // position.
    touch.previous = std::exchange(finger_->position, touch.position);
    touch.target = target.get();
    // Forgotten before the dispatch, so that a handler which halts the runtime finds no touch to
    // drop. The locked pointer keeps the target alive meanwhile.
    if (phase == TouchPhase::ended)
        finger_.reset();
    target->dispatch(TOUCH, touch);
}

void Runtime::beginTouch(Point devicePosition) {
    dropTouch();
    Stage* stage = nativeStage_.get();
    Node* target = stage->hitTest(stage->globalToLocal(devicePosition));
    if (!target) {
        stage = stage_.get();
        if (!running() || !stage->touchable())
            return;
        target = stage->hitTest(stage->globalToLocal(toStage(*stage, devicePosition)));
    }
    // A touch that hits no node on a touchable game stage belongs to the stage itself. One that
    // misses the native stage's nodes falls through to the game's.
    finger_ = {(target ? target : stage)->weak_from_this(), stage, toStage(*stage, devicePosition)};
}

void Runtime::dropTouch() {
    const auto target = finger_ ? finger_->target.lock() : nullptr;
    // Reset before the nodes are told, so that a call back into dropTouch finds nothing to do.
    finger_.reset();
    for (Node* node = target.get(); node; node = node->parent())
        node->onTouchDropped();
}

bool Runtime::key(Key key) {
    KeyPress press;
    press.key = key;
    nativeStage_->bubble(KEY_DOWN.identity(), &press, &press);
    // Both stages share one KeyPress, so the game's handlers see what the native stage's set on
    // it.
    if (!stopped_)
        stage_->bubble(KEY_DOWN.identity(), &press, &press);
    return !press.defaultPrevented;
}

void Runtime::contextRecreated() {
    pages_->restore([this] { stage_->dispatch(TEXTURES_RESTORED); });
    stage_->dispatch(CONTEXT_CREATED);
}

void Runtime::clear() {
    dropTouch();
    for (const auto& stage : {nativeStage_, stage_}) {
        stage->disposeChildren();
        stage->dispose();
    }
    // The callbacks of ended work may hold the last pointers to nodes.
    do {
        // Letting go of nodes and sweeping the clocks can feed each other, so both repeat until a
        // sweep leaves nothing removed.
        destroyRemoved();
        for (Juggler* clock : {&juggler_, &timers_, &frameHandlers_})
            clock->sweep();
    } while (!removed_.empty());
}

void Runtime::addFont(std::shared_ptr<const BitmapFont> font) {
    // Copied before the font is moved from. A font of the same name replaces the earlier one.
    const std::string name = font->name();
    fonts_[name] = std::move(font);
}

std::shared_ptr<const BitmapFont> Runtime::findFont(std::string_view name) const {
    const auto found = fonts_.find(name);
    return found == fonts_.end() ? nullptr : found->second;
}

} // namespace display
