/*
 * Ties the hero's health to the level: a loss is published to the arena, and running out kills the
 * hero through LevelManager.
 */
#include "level/hero/health_player.h"

#include "arena/network/publish.h"
#include "kit/level/level_manager.h"
#include "level/pickups/power_ups.h"
#include "level/scenery/trimmings.h"

// The shield protects without touching invulnerable, so either can end without the other.
bool HealthPlayer::IsInvulnerable() const { return invulnerable || ShieldItem::isCollectShield; }

void HealthPlayer::OnHealthLost() { Arena::PublishLivesChange(currentHealth); }

void HealthPlayer::OnDepleted() { LevelManager::Instance().KillPlayer(Get<Character>()); }

void HealthPlayer::ShowDeath() {
    ParticleManager::Instance().SpawnParticles(ParticlesType::parDead, Object());
}
