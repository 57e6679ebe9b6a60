/*
 * Applies item effects to the local hero, reached through its CharacterItemCollect component.
 * Damage and healing go to the hero's health, speed changes to its movement, and pictures to its
 * effect display. Speed changes are filed under the effect's name, so the name that started one
 * must also end it.
 */
#include "arena/items/hero_effects.h"

#include "arena/match/game_manager_pvp.h"
#include "arena/network/publish.h"
#include "kit/character/horizontal_movement.h"
#include "level/hero/character_effect_skill_pvp.h"
#include "level/hero/character_item_collect.h"
#include "level/hero/health_player.h"

namespace {

constexpr auto flickerTime = 0.5s;

HorizontalMovement& Movement() { return CharacterItemCollect::Instance().Get<HorizontalMovement>(); }

}  // namespace

void HeroEffects::Hurt(float damage) {
    if (!GameManagerPVP::Instance().IsDecided())
        CharacterItemCollect::Instance().Get<HealthPlayer>().Damage(damage, nullptr, flickerTime,
                                                                    flickerTime);
}

void HeroEffects::Heal(float amount) {
    auto& health = CharacterItemCollect::Instance().Get<HealthPlayer>();
    if (health.currentHealth <= 0) return;
    health.Heal(amount);
    // Read after healing, so that the opponent's device gets the resulting health and not the
    // amount added.
    Arena::PublishLives(health.currentHealth);
}

void HeroEffects::ChangeSpeed(std::string_view effect, float amount) {
    // No duration is given, so the caller ends the change with EndSpeedChange.
    Movement().SetSpeedModifier(effect, {.amount = amount});
}

void HeroEffects::StopFor(std::string_view effect, Seconds time) {
    // A factor of 0 holds the hero still. It has its own duration, but EndSpeedChange can end it
    // sooner.
    Movement().SetSpeedModifier(effect, {.factor = 0, .lasting = time});
}

void HeroEffects::EndSpeedChange(std::string_view effect) { Movement().RemoveSpeedModifier(effect); }

void HeroEffects::Show(TypeItemSkillPlayer kind) {
    CharacterEffectSkillPvP::Instance().ShowEffectSkill(int(kind));
}

void HeroEffects::Remove(TypeItemSkillPlayer kind) {
    CharacterEffectSkillPvP::Instance().RemoveEffectSkill(int(kind));
}
