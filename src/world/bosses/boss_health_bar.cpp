/*
 * Shows a boss's health as a fill with a slower trail behind it. Follow must come first, as it
 * supplies the health that OnFrame reads. An empty bar fades out and destroys itself.
 */
#include "world/bosses/boss_health_bar.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/health/health.h"
#include "world/bosses/boss.h"

namespace {

constexpr float trailSharePerSecond = 0.12f;
constexpr auto fadeTime = 0.5s;

}  // namespace

void BossHealthBar::Describe(Schema<BossHealthBar>& schema) {
    schema.Required("title", &BossHealthBar::title)
        .Required("fill", &BossHealthBar::fill)
        .Required("trail", &BossHealthBar::trail);
}

void BossHealthBar::Follow(const Boss& boss) {
    health = boss.Get<Health>();
    title->SetText(boss.title);
    Object().opacity = 0;
    Animate(fadeTime).FadeTo(1);
}

void BossHealthBar::OnFrame() {
    fill->fillAmount = health ? health->currentHealth / health->maximumHealth : 0;
    // After a hit that takes 0.3 of the bar, the trail needs 2.5 seconds to catch up.
    trail->fillAmount = MoveTowards(trail->fillAmount, fill->fillAmount, trailSharePerSecond * Time::Delta());
    if (fill->fillAmount > 0) return;
    trail->fillAmount = 0;
    // Ends the frame updates, so the fade is ordered only once.
    SetEnabled(false);
    Animate(fadeTime).Delayed(fadeTime).FadeTo(0).Then([this] { Object().Destroy(); });
}
