/*
 * Turns one golem into the challenge chosen in the dialog, and pays for its defeat. OnCreate sets
 * the looks, OnStart the health, damage and reward, and PayWin later uses the level and reward
 * stored there. Levels count from 1, and a choice out of range leaves the golem as the scene made
 * it.
 */
#include "world/bosses/boss_challenge60.h"

#include <fmt/format.h>

#include "base/data.h"
#include "core/analytics/analytics_manager.h"
#include "core/analytics/screen_instant.h"
#include "core/data/connect_data.h"
#include "core/data/keys.h"
#include "engine/anim/rig.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "world/bosses/boss.h"
#include "world/combat/damage_on_touch.h"
#include "world/combat/health_custom.h"

namespace {

constexpr int levels = 3;
constexpr float healthPerLevel = 15;
constexpr int materialsPerLevel = 10;
constexpr float contactDamage = 2;

int ChosenLevel() { return int(DialogBossSpirit::bossChallenge); }

}  // namespace

void Read(const Data& data, BossChallenge60::Look& look) {
    data.AllowOnly({"title", "model", "size"});
    look = {data["title"].Text(), data["model"].Text(), data["size"].Float()};
}

void BossChallenge60::Describe(Schema<BossChallenge60>& schema) {
    schema.Needs<Boss, HealthCustom, DamageOnTouch>()
        .Field("looks", &BossChallenge60::looks)
        .Shown("level", &BossChallenge60::level)
        .Field("numberMaterials", &BossChallenge60::numberMaterials);
}

void BossChallenge60::OnCreate() {
    if (ChosenLevel() < 1 || ChosenLevel() > std::ssize(looks)) return;
    const Look& look = looks[ChosenLevel() - 1];
    // The health bar copies the title when Boss::OnStart spawns it, so the title has to be in
    // place by then.
    Get<Boss>().title = look.title;
    Get<Rig>().SetModel(look.model);
    Object().SetScale(look.size);
}

void BossChallenge60::SetHealthBoss() {
    using ScreenInstant::Screen_Level_Challenge_Boss;
    const int chosen = ChosenLevel();
    // This limit is separate from the number of looks: a fourth look alone would bring no strength
    // or reward. The level stays 0 here.
    if (chosen < 1 || chosen > levels) return AnalyticsManager::LogScreen(Screen_Level_Challenge_Boss);

    level = chosen;
    numberMaterials = materialsPerLevel * level;
    // Level 2 gives 30 health and a reward of 20 materials.
    Get<HealthCustom>().SetFullHealth(healthPerLevel * level);
    Get<DamageOnTouch>().DamageCaused = contactDamage;
    AnalyticsManager::LogScreen(fmt::format("{}_{}", Screen_Level_Challenge_Boss, level));
    AnalyticsManager::ReportScreen(Screen_Level_Challenge_Boss);
}

void BossChallenge60::PayWin() const {
    UtilsLocal::Cn->MyItem.MaterialUpdateHero += numberMaterials;
    UtilsLocal::Cn->SaveUser();
    // The record only rises. Winning level 2 with a record of 3 still pays, but leaves the 3.
    if (Settings::GetInt(UtilsLocal::LevelBossChallenge) < level)
        Settings::SetInt(UtilsLocal::LevelBossChallenge, level);
}
