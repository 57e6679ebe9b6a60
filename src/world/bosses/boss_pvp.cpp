/*
 * Copies the zone's health and damage numbers onto its boss object, so that the arena map and not
 * the boss sets its strength.
 */
#include "world/bosses/boss_pvp.h"

#include "engine/scene/schema.h"
#include "world/combat/damage_on_touch.h"
#include "world/combat/health_custom.h"

void BossPVP::Describe(Schema<BossPVP>& schema) {
    schema.Required("magicDoorStart", &BossPVP::magicDoorStart)
        .Required("magicDoorFinish", &BossPVP::magicDoorFinish)
        .Required("boss", &BossPVP::boss)
        .Required("healthBoss", &BossPVP::healthBoss)
        .Required("damageBoss", &BossPVP::damageBoss);
}

// Called from OnCreate, it needs both HealthCustom and DamageOnTouch on the boss.
void BossPVP::SetHealthBoss() {
    boss->Get<HealthCustom>().SetFullHealth(healthBoss);
    boss->Get<DamageOnTouch>().DamageCaused = damageBoss;
}
