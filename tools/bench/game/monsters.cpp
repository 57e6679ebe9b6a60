/*
 * Measures frames in a crowded room: monsters of twenty kinds stand in a row, and shots that have
 * ended are replaced before every frame, so that the load stays level for twenty seconds of game
 * time.
 */
#include "bench/game/benchmark.h"
#include "engine/scene/pool.h"
#include "kit/character/character.h"
#include "kit/health/health.h"
#include "support/game.h"
#include "world/combat/bullet_shot.h"

namespace {

constexpr int monsterCount = 60, monsterKinds = 20;
constexpr int shotCount = 100;
constexpr int frames = 20 * Time::framesPerSecond;

void TopUpShots(int& fired) {
    const auto flying = std::ranges::count_if(FindAll<BulletShot>(), &BulletShot::IsLive);
    // The count carries on between calls, which alternates the two shots and spreads them over 30
    // columns and 7 rows.
    for (auto shot = flying; shot < shotCount; ++shot, ++fired) {
        Pool::Spawn(fired % 2 ? "Shots/Spell" : "Shots/Seed", Vec2(5 + fired % 30, 1 + fired % 7));
    }
}

// All of them stand within waking distance of a hero whom nothing hurts.
void MeasureCrowd() {
    auto game = Launch().InRoom();
    game.Place({30, 1}).Hero().Get<Health>().invulnerable = true;
    for (int index = 0; index < monsterCount; ++index) {
        // Each kind comes three times, from x = 6 to 53.2, around the hero at 30.
        game.Spawn("Monsters/Monster" + std::to_string(1 + index % monsterKinds), {6 + 0.8f * index, 0.7f});
    }
    game.Run(2s).TakeFrameMilliseconds();
    for (int frame = 0, fired = 0; frame < frames; ++frame) {
        TopUpShots(fired);
        game.Frames(1);
    }
    ReportFrames("60 monsters and 100 shots", game);
}

const Benchmark crowd("crowd", MeasureCrowd);

}  // namespace
