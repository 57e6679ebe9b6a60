/*
 * Spawns the player at creation; on start it raises the side walls, places the player at a
 * checkpoint and only then announces LevelStart. While the level runs, it kills a player who has
 * fallen far below the bounds. A player's death through KillPlayer is announced by the PlayerDeath
 * event first and the OnPlayerKilled hook second.
 */
#include "kit/level/level_manager.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "kit/health/health.h"
#include "kit/layers.h"

namespace {

constexpr Vec2 wallSize{4, 2000};
// This far below the level the player has missed every pit that was meant to catch it.
constexpr float lostDepth = 30;

}  // namespace

void LevelManager::Describe(Schema<LevelManager>& schema) {
    schema.Field("playerTemplate", &LevelManager::playerTemplate)
        .Field("bounds", &LevelManager::bounds)
        .Field("currentCheckPoint", &LevelManager::currentCheckPoint)
        .Field("debugSpawn", &LevelManager::debugSpawn)
        .Field("respawnDelay", &LevelManager::respawnDelay);
}

void LevelManager::OnCreate() { player = Spawn(playerTemplate).Get<Character>(); }

void LevelManager::OnStart() {
    if (HasBounds()) {
        // Moved out by half its width so that the wall stands beside the level, not in it: for a
        // left edge at 0 its centre is at -2.
        RaiseWall(bounds.min.x - wallSize.x / 2);
        RaiseWall(bounds.max.x + wallSize.x / 2);
    }
    // With neither checkpoint set, the player stays where it was spawned.
    if (const auto& start = debugSpawn ? debugSpawn : currentCheckPoint) start->SpawnPlayer(*player);
    Raise(LevelEvent{LevelEventType::LevelStart});
}

void LevelManager::OnFrame() {
    if (HasBounds() && player->Position().y < bounds.min.y - lostDepth) KillPlayer(*player);
}

void LevelManager::RaiseWall(float x) {
    SceneObject& wall = SceneObject::Create("Bound", &Object());
    wall.tag = "Bound";
    wall.layer = Layers::bounds;
    wall.SetPosition({x, bounds.Centre().y});
    wall.SetScale(wallSize);
    wall.Add<BoxCollider>();
}

void LevelManager::KillPlayer(Character& character) {
    // OnFrame calls this again for as long as the player lies below the level, so a dead one must
    // not raise PlayerDeath again.
    if (character.IsDead()) return;
    character.Get<Health>().Kill();
    // Other characters die without any level event.
    if (!character.isPlayer) return;
    Raise(LevelEvent{LevelEventType::PlayerDeath});
    OnPlayerKilled();
}
