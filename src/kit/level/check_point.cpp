/*
 * Registers itself with the level manager, at creation if it is the start and otherwise on touch,
 * and brings the player back one unit above itself.
 */
#include "kit/level/check_point.h"

#include "engine/scene/schema.h"
#include "kit/level/level_manager.h"

namespace {

constexpr Vec2 spawnOffset{0, 1};

}  // namespace

void CheckPoint::Describe(Schema<CheckPoint>& schema) { schema.Field("isStart", &CheckPoint::isStart); }

void CheckPoint::OnCreate() {
    // Must happen before the level manager's OnStart, which reads the checkpoint to place the
    // player.
    if (isStart) LevelManager::Instance().currentCheckPoint = this;
}

void CheckPoint::OnTriggerEnter(Collider& other) {
    if (Character::PlayerOf(other)) LevelManager::Instance().SetCurrentCheckpoint(*this);
}

Vec2 CheckPoint::SpawnPosition() const { return Position() + spawnOffset; }

void CheckPoint::SpawnPlayer(Character& player) const { player.RespawnAt(SpawnPosition()); }
