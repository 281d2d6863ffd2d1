/*
 * Sends touches through the runtime and checks which node gets them, in which coordinates, and
 * when a press triggers a button. A touch goes to a leaf under the point and rises to its stage,
 * where targetAt listens. The native stage lies over the game's and goes on taking touches while
 * the game is paused.
 */
#include "display/Button.h"
#include "display/DisplayFixture.h"

namespace display {
namespace {

class Touches : public DisplayFixture {
protected:
    Node* targetAt(Point point) {
        Node* target = nullptr;
        // The listeners belong to this local owner and end with it, so calls do not pile them up.
        // The result stays null if neither stage hears the touch.
        Owner listener;
        for (Stage* root : {&stage, &runtime.nativeStage()})
            root->on(TOUCH, listener, [&](Touch& touch) { target = touch.target; });
        runtime.touch(TouchPhase::began, point);
        runtime.touch(TouchPhase::ended, point);
        return target;
    }
};

TEST_F(Touches, GoToTheTopmostLeafThatTakesThem) {
    Quad& bottom = addQuad(stage, {0, 0, 100, 100});
    // Full transparency does not keep a node from being touched, whereas being hidden or scaled to
    // zero, as for the two quads added last to this stage, does.
    bottom.setAlpha(0);
    auto& group = stage.add<Sprite>();
    Quad& clipped = addQuad(group, {0, 0, 100, 100});
    group.setClipRect(Rect{0, 0, 50, 50});
    addQuad(stage, {0, 0, 100, 100}).setVisible(false);
    addQuad(stage, {0, 0, 100, 100}).setScale(0);
    Quad& native = addQuad(runtime.nativeStage(), {0, 0, 5, 5});

    EXPECT_EQ(targetAt({1, 1}), &native);
    EXPECT_EQ(targetAt({10, 10}), &clipped);
    EXPECT_EQ(targetAt({60, 10}), &bottom);
    EXPECT_EQ(targetAt({150, 10}), &stage);
    // An untouchable group lets the touch through to what lies beneath it instead of swallowing
    // it.
    group.setTouchable(false);
    EXPECT_EQ(targetAt({10, 10}), &bottom);
    runtime.pause();
    EXPECT_EQ(targetAt({10, 10}), nullptr);
    EXPECT_EQ(targetAt({1, 1}), &native);
}

TEST_F(Touches, StayWithTheirTargetInStageUnitsUntilItLeaves) {
    // The square stage takes a strip 100 pixels wide that starts at x = 50, with two units to a
    // pixel: {60, 10} becomes {(60 - 50) × 2, 10 × 2} = {20, 20}.
    stage.setSize({200, 200});
    Quad& quad = addQuad(stage, {0, 0, 30, 30});
    std::vector<Point> seen;
    quad.on(TOUCH, [&](Touch& touch) { seen.insert(seen.end(), {touch.previous, touch.position}); });
    runtime.touch(TouchPhase::began, {60, 10});
    // This point, {200, 100} on the stage, is far outside the quad, which keeps the touch all the
    // same. After its removal the end is no longer reported.
    runtime.touch(TouchPhase::moved, {150, 50});
    quad.removeFromParent();
    runtime.touch(TouchPhase::ended, {150, 50});
    EXPECT_THAT(seen, ElementsAre(Point{20, 20}, Point{20, 20}, Point{20, 20}, Point{200, 100}));
}

TEST_F(Touches, TriggerAButtonOnlyWhenThePressIsUndisturbed) {
    struct Case {
        const char* name;
        std::function<void(Button&)> whileHeld;
        std::size_t triggers;
    };
    // The press starts at x = 50, so 58 is a slip of 8. At 90 the finger is still on the button,
    // 100 wide, but has moved too far, and coming back does not make up for it.
    const auto moveTo = [&](double x) { runtime.touch(TouchPhase::moved, {x, 50}); };
    const Case cases[] = {
        {"a slip", [&](Button&) { moveTo(58); }, 1},
        {"a drag and back", [&](Button&) { moveTo(90); }, 0},
        {"disabled", [](Button& button) { button.setEnabled(false); }, 0},
        {"its screen locked", [](Button& button) { button.parent()->setTouchable(false); }, 0},
        {"disposed of", [](Button& button) { button.dispose(); }, 0},
        {"the background", [&](Button&) { runtime.stop(); }, 0},
    };
    for (const auto& [name, whileHeld, triggers] : cases) {
        notes.clear();
        stage.disposeChildren();
        auto& button = stage.add<Sprite>().add<Button>(plainTexture(100, 100));
        button.on(TRIGGERED, stage, note("triggered"));
        runtime.touch(TouchPhase::began, {50, 50});
        whileHeld(button);
        // The step lets a disposed button really go before the release arrives, and start() undoes
        // the stop so that the release reaches a running game.
        step();
        runtime.start();
        runtime.touch(TouchPhase::ended, {50, 50});
        EXPECT_EQ(notes.size(), triggers) << name;
    }
}

} // namespace
} // namespace display
