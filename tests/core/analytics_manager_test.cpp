/*
 * Sends three events through the static calls and compares their names and parameters, in order.
 */
#include "core/analytics/analytics_manager.h"

#include <gmock/gmock.h>

#include "support/game.h"

TEST(AnalyticsManager, EventsCarryTheNamesThatReportsRelyOn) {
    auto game = Launch();
    // Takes away what launching has sent, since the comparison below expects exactly three events.
    game.TakeAnalytics();
    AnalyticsManager::GoldUseInWhere("buy_booster", "id_booster1");
    AnalyticsManager::EventLevelUp(3, 12);
    AnalyticsManager::EventLevelWinChallenge(4, 17);
    // The first name is gold_use_in joined directly to buy_booster, with no separator.
    EXPECT_EQ(game.TakeAnalytics(), (std::vector<online::AnalyticsEvent>{
                                        {"gold_use_inbuy_booster", {{"id_booster1", 0}}},
                                        {"level_up", {{"score", 3}, {"level_name", 12}}},
                                        {"level_win_challenge", {{"", 4}, {"", 17}}},
                                    }));
}
