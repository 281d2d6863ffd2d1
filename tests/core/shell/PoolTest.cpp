/*
 * Checks that the generic pool grows on demand and reuses a sprite once nobody holds it, and that
 * the image pool stops at 300.
 */
#include "core/pools/GenericPool.h"
#include "core/pools/ImagePool.h"
#include "playtest/MapPlay.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

TEST(GenericPool, ReusesWhatCameBackAndNeverHandsOutWhatIsInUse) {
    GenericPool<Sprite> pool([] { return std::make_shared<Sprite>(); });
    std::set<std::shared_ptr<Sprite>> out;
    for (int i = 0; i < 250; ++i)
        out.insert(pool.getOne());
    EXPECT_EQ(out.size(), 250U);

    Sprite& returned = **out.begin();
    pool.putBack(returned);
    // The set still shares ownership of the sprite, so putting it back is not enough to free it.
    EXPECT_NE(pool.getOne().get(), &returned) << "it is still held";
    out.clear();
    // The set has let go of all 250, but this is the one that was put back, and the pool has kept
    // it alive.
    EXPECT_EQ(pool.getOne().get(), &returned);
}

TEST(ImagePool, RunsDryAt300) {
    playtest::Driver game(playtest::progress(1));
    game.start();
    ImagePool& pool = ApplePool::getInstance();
    std::shared_ptr<Image> last;
    for (int i = 0; i < 300; ++i)
        ASSERT_TRUE(last = pool.checkOut());
    EXPECT_EQ(pool.checkOut(), nullptr);
    pool.checkIn(*last);
    EXPECT_EQ(pool.checkOut(), last);
}

} // namespace
} // namespace harvelle
