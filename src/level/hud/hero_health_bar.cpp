#include "level/hud/hero_health_bar.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"

namespace {
constexpr float trailPerSecond = 0.6f;
}

void HeroHealthBar::Describe(Schema<HeroHealthBar>& schema) {
    schema.Required("bar", &HeroHealthBar::bar).Required("trail", &HeroHealthBar::trail);
}

void HeroHealthBar::OnLateFrame() {
    const Health& health = LevelManager::Instance().Player().Get<Health>();
    bar->fillAmount = std::clamp(health.currentHealth / health.maximumHealth, 0.f, 1.f);
    trail->fillAmount = std::max(bar->fillAmount, trail->fillAmount - trailPerSecond * Time::Delta());
}
