/*
 * Checks the display tree: the geometry of nested nodes, events rising from a node to the stage,
 * the life of disposed nodes, the first-staging callback and the path of keys. Several handlers
 * change the tree or the listeners while an event or a staging is under way, and the order of the
 * notes shows what still took effect.
 */
#include "display/DisplayFixture.h"

#include <numbers>

namespace display {
namespace {

using Tree = DisplayFixture;
constexpr EventType<> PING{"ping"};

void expectNear(const Rect& actual, const Rect& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.width, expected.width, 1e-9);
    EXPECT_NEAR(actual.height, expected.height, 1e-9);
}

TEST_F(Tree, BoundsFollowPivotMirroringAndRotation) {
    auto& group = stage.add<Sprite>();
    group.setPosition({100, 0});
    group.setScale(2);
    // A sprite without content has no extent, so its far-off position must not stretch the group's
    // bounds.
    group.add<Sprite>().setPosition({-500, -500});
    Quad& quad = addQuad(group, {10, 10, 40, 20});
    quad.setPivot({10, 0});
    quad.setScaleX(-1);
    // Mirrored about its pivot at 10, the quad's x from 0 to 40 becomes 10 - (x - 10), which runs
    // from 20 down to -20.
    expectNear(group.localBounds(), {-20, 10, 40, 20});

    quad.setRotation(2.5 * std::numbers::pi);
    EXPECT_NEAR(quad.rotation(), std::numbers::pi / 2, 1e-9);
    // Turned by a quarter, the quad covers x from -10 to 10 and y from -20 to 20 in the group;
    // doubled and moved by 100, that is 80 to 120 and -40 to 40.
    expectNear(quad.globalBounds(), {80, -40, 40, 80});
    EXPECT_NEAR(quad.globalToLocal({120, 40}).x, 0, 1e-9);

    quad.place({0, 0}, Anchor::bottomRight);
    expectNear(quad.bounds(), {-20, -40, 20, 40});
    // The width meant is the quad's own 40, not the 20 of its turned bounds, so the factor is 0.5.
    // The mirroring keeps its sign.
    quad.scaleToWidth(20);
    EXPECT_EQ(quad.scaleX(), -0.5);
    EXPECT_EQ(quad.scaleY(), 0.5);
}

TEST_F(Tree, EventsRiseInOrderThoughHandlersChangeEverything) {
    auto& parent = stage.add<Sprite>();
    auto& child = parent.add<Sprite>();
    Task cancelled;
    stage.on(PING, note("stage"));
    parent.on(PING, note("disposed parent"));
    child.on(PING, note("first"));
    // The event still reaches the stage though the parent on its way is gone. The parent's handler
    // and the cancelled one are skipped, and the one added now waits for another event.
    child.on(PING, [&] {
        cancelled.cancel();
        stage.on(PING, note("added"));
        parent.dispose();
        notes.emplace_back("second");
    });
    cancelled = stage.on(PING, note("cancelled"));
    child.dispatch(PING);
    EXPECT_THAT(notes, ElementsAre("first", "second", "stage"));
}

/// Two events of one name, as a screen and a page that it shows might send.
struct Loading {
    static constexpr EventType<> COMPLETE{"complete"};
};
struct Page {
    static constexpr EventType<int> COMPLETE{"complete"};
};

// Matching by name would run the handlers that expect a status for an event that carries none.
TEST_F(Tree, EventsThatShareANameAreStillTwo) {
    ASSERT_EQ(Loading::COMPLETE.name, Page::COMPLETE.name);
    auto& pane = stage.add<Sprite>();
    stage.on(Loading::COMPLETE, note("loaded"));
    stage.on(Page::COMPLETE, [&](int status) { notes.push_back("page " + std::to_string(status)); });
    pane.on(Page::COMPLETE, [&](int status) { notes.push_back("pane " + std::to_string(status)); });

    pane.dispatch(Page::COMPLETE, 200);
    pane.dispatch(Loading::COMPLETE);
    EXPECT_THAT(notes, ElementsAre("pane 200", "page 200", "loaded"));
}

TEST_F(Tree, ADisposedNodeLivesToTheEndOfTheFrameEvenIfItsOwnWorkHoldsIt) {
    auto& node = stage.add<Sprite>();
    const std::weak_ptr watched = share(node);
    // The node's own handler and delay hold the node, a cycle that would keep it alive for good.
    // Disposal has to drop both, but the node must last until the step, since code still running
    // may be using it.
    node.on(PING, [self = share(node)] {});
    node.delay(1h, [self = share(node)] {});
    node.add<Sprite>().delay(0s, note("child"));
    node.dispose();
    EXPECT_FALSE(watched.expired());
    step();
    EXPECT_TRUE(watched.expired());
    EXPECT_THAT(notes, IsEmpty());
}

TEST_F(Tree, FirstStagingIsToldOnceAndParentsFirst) {
    struct Watched : Sprite {
        explicit Watched(Callback callback) : staged(std::move(callback)) {}
        void onFirstStaged() override { staged(); }
        Callback staged;
    };
    const auto parent = std::make_shared<Watched>(note("parent"));
    parent->add<Watched>([&] {
        // Index 1 is the "disposed" sibling, which is gone before its turn and so is never told.
        // The new child is told at once, before "last", because its parent is already on the
        // stage.
        parent->children()[1]->dispose();
        parent->add<Watched>(note("added"));
    });
    parent->add<Watched>(note("disposed"));
    parent->add<Watched>(note("last"));
    EXPECT_THAT(notes, IsEmpty());
    stage.addChild(parent);
    // Moving the parent to another place on the stage is no first staging, so no note is added.
    stage.add<Sprite>().addChild(parent);
    EXPECT_THAT(notes, ElementsAre("parent", "added", "last"));
}

TEST_F(Tree, KeysReachTheNativeStageFirstAndMayStopThereAndTheGameHearsThemUnlessStopped) {
    runtime.nativeStage().on(KEY_DOWN, [&](KeyPress& press) {
        notes.emplace_back("native");
        press.stopped = press.key == Key::back;
    });
    stage.on(KEY_DOWN, note("game"));
    runtime.key(Key::back);
    runtime.key(Key::left);
    runtime.pause();
    runtime.key(Key::left);
    runtime.stop();
    runtime.key(Key::left);
    // Back is stopped by the native stage. The first left reaches both stages, and so does the one
    // while paused; after stop() only the native stage hears it.
    EXPECT_THAT(notes, ElementsAre("native", "native", "game", "native", "game", "native"));
}

} // namespace
} // namespace display
