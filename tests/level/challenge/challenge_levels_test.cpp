/*
 * Loads every time challenge level and checks its swords against its boxes, and that the hero
 * loses no health while standing still for 15 seconds.
 */
#include <gtest/gtest.h>

#include "kit/level/game_manager.h"
#include "level/challenge/challenge_ui_manager.h"
#include "level/pickups/collectibles.h"
#include "support/game.h"

TEST(TimeChallengeLevels, EachForgivesTwoMissesAndLetsThePlayerLookBeforeMoving) {
    auto game = Launch({{"TutChallengeDone", 1}});
    for (int level = 1; level <= timeChallengeCount; ++level) {
        SCOPED_TRACE(ChallengeScene(level));
        const float health =
            game.Load(ChallengeScene(level), PlayMode::PlayChallengen).Frames(2).HeroHealth();
        const DataLevelChallenge& record = game.The<ChallengeUIManager>().record;
        // Swords in hand and swords lying in the level count together: a level with 5 boxes needs
        // at least 7.
        EXPECT_GE(game.The<GameManager>().Swords + std::ssize(FindAll<SwordItem>()), record.numberBoxes + 2);
        EXPECT_EQ(game.Run(15s).HeroHealth(), health);
        if (level == 1) {
            EXPECT_EQ(record.timeOut, 30) << "as the first hint says";
        }
    }
}
