/*
 * Tours the screens again and again in one running game and checks that neither the counts nor the
 * heap grow with the rounds. Visit keeps the highest count of objects, routines, tweens and
 * requests for each screen, and the test compares 4 early rounds with 20 later ones.
 */
#include <gmock/gmock.h>
#include <malloc.h>

#include "engine/engine.h"
#include "engine/scene/routines.h"
#include "engine/scene/stage.h"
#include "engine/tween/tweens.h"
#include "online/http.h"
#include "online/services.h"
#include "support/game.h"
#include "support/servers/test_server.h"

namespace {

constexpr const char* tour[] = {"Menu",     "WorldMap",     "Level 1",         "WorldMap",
                                "Level 20", "MenuPVP",      "Challgenen Mode", "LevelChallenge 3",
                                "WorldMap", "BossChallenge"};

// The most that any visit to a screen has left behind or asked for.
struct Footprint {
    int objects = 0, routines = 0, tweens = 0, requests = 0;
};

std::map<std::string, Footprint> Visit(Game& game, int rounds) {
    const Engine& engine = Engine::Current();
    const online::Http& http = online::Services::Current().http;
    std::map<std::string, Footprint> footprints;
    for (; rounds > 0; --rounds) {
        for (const std::string scene : tour) {
            const int requestsBefore = http.RequestsMade();
            game.Load(scene, PlayModeOf(scene)).Run(1s);
            // The map is keyed by scene name, so the three visits to WorldMap in a round share one
            // entry.
            Footprint& most = footprints[scene];
            most = {std::max(most.objects, engine.stage->ObjectCount()),
                    std::max(most.routines, engine.routines->Count()),
                    std::max(most.tweens, engine.tweens->Count()),
                    std::max(most.requests, http.RequestsMade() - requestsBefore)};
        }
    }
    // Takes out what the game has gathered for tests during the rounds, so that it does not pass
    // for a leak when the heap is measured.
    game.TakeAnalytics();
    game.TakeFrameMilliseconds();
    return footprints;
}

// Adds the bytes in use in the allocator's arenas to those in blocks mapped on their own.
double HeapKilobytes() { return double(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; }

TEST(SceneChanges, TwoHundredOfThemLeaveNothingBehindAndAskTheServerNoMoreThanTheFirst) {
    const TestServer server({"--now", GameOptions().now});
    auto game = Launch({{"LevelLast", 30}, {"UserNameArena", "Fenn"}, {"RankIdLocal", "12345678901"}},
                       {.server = server.Address()});
    // These rounds also warm the game up, so what it loads once is already on the heap before the
    // first measurement.
    const auto early = Visit(game, 4);
    const double heapBefore = HeapKilobytes();
    const auto late = Visit(game, 20);

    for (const auto& [scene, then] : early) {
        SCOPED_TRACE(scene);
        // Chance decides a few of each. Something left at every round would be twenty.
        constexpr int chance = 8;
        EXPECT_LE(late.at(scene).objects, then.objects + chance);
        EXPECT_LE(late.at(scene).routines, then.routines + chance);
        EXPECT_LE(late.at(scene).tweens, then.tweens + chance);
        EXPECT_LE(late.at(scene).requests, then.requests + 1);
    }
    // Spread over 200 scene changes, this allows about half a kilobyte for each.
    EXPECT_LT(HeapKilobytes() - heapBefore, 100);
}

}  // namespace
