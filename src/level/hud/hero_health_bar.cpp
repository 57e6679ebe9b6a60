/*
 * Updates two bars late in the frame: the front one follows the hero's health, or refills steadily
 * during a revive, and the trail sinks towards it.
 */
#include "level/hud/hero_health_bar.h"

#include <algorithm>

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"
#include "level/dialogs/dialog_revive_player.h"

namespace {
constexpr float trailPerSecond = 0.6f;
// While a revive brings the hero back, the bar fills as the hero reappears.
constexpr float refillPerSecond = 0.6f;
}  // namespace

void HeroHealthBar::Describe(Schema<HeroHealthBar>& schema) {
    schema.Required("bar", &HeroHealthBar::bar).Required("trail", &HeroHealthBar::trail);
}

void HeroHealthBar::OnLateFrame() {
    const Health& health = LevelManager::Instance().Player().Get<Health>();
    const float share = std::clamp(health.currentHealth / health.maximumHealth, 0.f, 1.f);
    // From empty, the refill takes 1 / 0.6, about 1.7 s, whatever the health says meanwhile.
    bar->fillAmount = DialogRevivePlayer::isRetrive
                          ? std::min(1.f, bar->fillAmount + refillPerSecond * Time::Delta())
                          : share;
    // The trail cannot fall below the bar, so healing lifts it at once. After a hit costing 0.3 it
    // needs half a second to catch up.
    trail->fillAmount = std::max(bar->fillAmount, trail->fillAmount - trailPerSecond * Time::Delta());
}
