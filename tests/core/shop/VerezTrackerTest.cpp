/*
 * Calls VerezTracker's static methods while a RecordingTracker is alive, which is all it takes for
 * the events to reach it, and compares everything recorded with one expected list.
 */
#include "core/util/VerezTracker.h"
#include "core/util/GATracker.h"

#include <gtest/gtest.h>

namespace harvelle {
namespace {

struct RecordingTracker : GATracker {
    void track(const GameEvent& event) override { events.push_back(event); }
    std::vector<GameEvent> events;
};

TEST(VerezTracker, FormsOneEventAMomentAndNoneForUnlistedArticles) {
    RecordingTracker tracker;
    VerezTracker::levelSuccess(7, true, 4200);
    VerezTracker::levelFailed(120, false);
    for (const char* id : {"4_booster_gamestart_harvelle_bl", "2_combo_sale_harvelle_bl",
                           "2_refill_lives_harvelle_bl", "1_more_moves_harvelle_bl", ""})
        VerezTracker::successfullBuy(id);
    // Five purchases yield only two Shop events, and comparing the whole vector also catches a
    // stray event or a changed order. Level 7 is padded to Level_007.
    EXPECT_EQ(tracker.events, (std::vector<GameEvent>{
                                  {"Level_Stats", "Level_Success_With_Booster", "Level_007", 4200},
                                  {"Level_Stats", "Level_Failed_Without_Booster", "Level_120", -1},
                                  {"Shop", "Pre_Game", "Gift_Box", -1},
                                  {"Shop", "Items_Shop", "Package_2", -1},
                              }));
}

} // namespace
} // namespace harvelle
