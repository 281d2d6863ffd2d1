/*
 * Packs 300 seeded sizes and checks that each comes back once, with the size it had at its index,
 * inside its page and clear of the others, and that the pages are well filled.
 */
#include "bake/Packer.h"

#include <gtest/gtest.h>
#include <random>

namespace bake {
namespace {

TEST(PackerTest, PlacesEverythingOnceWithoutOverlapOrMuchWaste) {
    std::minstd_rand random(7);
    const auto side = [&] { return static_cast<int>(10 + random() % 600); };
    // One strip as long as a page may be, beside random sides from 10 to 609.
    std::vector<Size> sizes{{MAX_PAGE_SIDE, 3}};
    while (sizes.size() < 300)
        sizes.push_back({side(), side()});

    std::vector<int> timesPlaced(sizes.size());
    double used = 0;
    double available = 0;
    for (const Page& page : pack(sizes)) {
        EXPECT_LE(std::max(page.size.width, page.size.height), MAX_PAGE_SIDE);
        available += page.size.width * page.size.height;
        for (const auto& [index, a] : page.places) {
            ++timesPlaced[index];
            used += a.width * a.height;
            EXPECT_EQ((Size{a.width, a.height}), sizes[index]);
            EXPECT_TRUE(a.x >= 0 && a.y >= 0 && a.right() <= page.size.width &&
                        a.bottom() <= page.size.height);
            for (const auto& [other, b] : page.places)
                ASSERT_TRUE(other == index || a.right() <= b.x || b.right() <= a.x || a.bottom() <= b.y ||
                            b.bottom() <= a.y);
        }
    }
    EXPECT_EQ(timesPlaced, std::vector(sizes.size(), 1));
    // Area placed over the area of every page, so a sparse last page counts too.
    EXPECT_GT(used / available, 0.85);
}

} // namespace
} // namespace bake
