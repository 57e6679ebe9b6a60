/*
 * Both buttons work through a hit on the hero's Health, one of no damage with the configured time,
 * the other of 1 damage with half a second.
 */
#include "level/hud/button_bat_tu.h"

#include "engine/scene/schema.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"

void ButtonBatTu::Describe(Schema<ButtonBatTu>& schema) {
    schema.Field("timeBatTu", &ButtonBatTu::timeBatTu)
        .Handler("ButtonBat", &ButtonBatTu::ButtonBat)
        .Handler("ButtonCancel", &ButtonBatTu::ButtonCancel);
}

void ButtonBatTu::Hit(float damage, Seconds invulnerability) {
    LevelManager::Instance().Player().Get<Health>().Damage(damage, &Object(), invulnerability,
                                                           invulnerability);
}
