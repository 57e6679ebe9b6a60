#include "world/bosses/boss_challenge60.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/analytics/screen_instant.h"
#include "core/data/keys.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "kit/level/level_event.h"
#include "meta/golem/dialog_boss_spirit.h"
#include "world/combat/damage_on_touch.h"
#include "world/combat/health_custom.h"

namespace {

constexpr int levels = 3;
constexpr float healthPerLevel = 15;
constexpr int materialsPerLevel = 10;
constexpr float contactDamage = 2;

}  // namespace

void BossChallenge60::Describe(Schema<BossChallenge60>& schema) {
    schema.Needs<HealthCustom, DamageOnTouch>()
        .Shown("level", &BossChallenge60::level)
        .Field("numberMaterials", &BossChallenge60::numberMaterials);
}

void BossChallenge60::SetHealthBoss() {
    using ScreenInstant::Screen_Level_Challenge_Boss;
    const int chosen = int(DialogBossSpirit::bossChallenge);
    if (chosen < 1 || chosen > levels) return AnalyticsManager::LogScreen(Screen_Level_Challenge_Boss);

    level = chosen;
    numberMaterials = materialsPerLevel * level;
    Get<HealthCustom>().SetFullHealth(healthPerLevel * level);
    Get<DamageOnTouch>().DamageCaused = contactDamage;
    AnalyticsManager::LogScreen(fmt::format("{}_{}", Screen_Level_Challenge_Boss, level));
    AnalyticsManager::ReportScreen(Screen_Level_Challenge_Boss);
}

void BossChallenge60::OnLevelEvent(const LevelEvent& event) {
    if (event.type == LevelEventType::LevelEnd && Settings::GetInt(UtilsLocal::LevelBossChallenge) < level)
        Settings::SetInt(UtilsLocal::LevelBossChallenge, level);
}
