/*
 * Loads the hero's health and speed from the profile at the start, then on each frame looks for a
 * wall behind it and runs the shield's clock. The powers are flags shared with the pickup classes:
 * the start clears them, and trigger zones can end the magnet or the flight. The two skill methods
 * go by the hero's id and level.
 */
#include "level/hero/character_item_collect.h"

#include "arena/items/booster_utils.h"
#include "arena/items/item_kind.h"
#include "arena/network/publish.h"
#include "core/data/connect_data.h"
#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "kit/character/horizontal_movement.h"
#include "kit/health/health.h"
#include "level/hero/character_dead.h"
#include "level/hero/character_effect_skill_pvp.h"
#include "level/hero/hero_stats.h"
#include "level/pickups/collectibles.h"
#include "level/pickups/power_ups.h"

namespace {

constexpr float boostedCoinSpeed = 30;
constexpr float coinSpeedAfterBoost = 20;
constexpr auto shieldWarning = 1.5s;
constexpr int blinkFrames = 6;
constexpr float blinkOpacity = 0.3f;
constexpr Vec2 largeBody{1.933531f, 4.476531f};

constexpr float healPerHit = 2;
constexpr int healEffect = int(TypeItemSkillPlayer::MiniPotion);

bool IsAtTopLevel(int heroId) { return UtilsLocal::Cn->Hero(heroId).LevelHero >= maxHeroLevel; }

}  // namespace

void CharacterItemCollect::Describe(Schema<CharacterItemCollect>& schema) {
    schema.Needs<Health, HorizontalMovement>()
        .Required("shield", &CharacterItemCollect::shield)
        .Field("ViewDistance", &CharacterItemCollect::ViewDistance)
        .Field("MoveOnSightLayer", &CharacterItemCollect::MoveOnSightLayer)
        .Shown("speed", &CharacterItemCollect::speed);
}

void CharacterItemCollect::OnStart() {
    shield->SetActive(false);
    // No power outlasts the level it was found in.
    ShieldItem::isCollectShield = MargnetItem::isHit = ItemPlayerFly::isHit = false;
    LoadPlayerProperty();
}

void CharacterItemCollect::LoadPlayerProperty() {
    const MyProfile& profile = UtilsLocal::Cn->MyItem;
    Get<Health>().SetFullHealth(HeroStats::Health(profile));
    auto& movement = Get<HorizontalMovement>();
    // speed keeps the plain value, so the movement can be set back to it after a potion.
    speed = movement.movementSpeed = movement.walkSpeed = HeroStats::MoveSpeed(profile);
}

void CharacterItemCollect::OnFrame() {
    const Vec2 behind{-Object().Scale().x, 0};
    collidingWalls = Physics::Raycast(Position(), behind, ViewDistance, MoveOnSightLayer).has_value();
    RunShield();
}

void CharacterItemCollect::RunShield() {
    bool& isUp = ShieldItem::isCollectShield;
    timeRun += Seconds(Time::Delta());
    // With a timeBatTu of 5 s the flag falls once timeRun reaches 5 s. The clock then goes back to
    // 0 and is held there while the shield is down, so that the next one gets its full time.
    if (timeRun >= timeBatTu) isUp = false;
    if (!isUp) timeRun = 0s;

    shield->SetActive(isUp);
    // The blinking covers the last 1.5 s, so a shield of 5 s starts it after 3.5 s. Of every
    // twelve frames, 0 to 5 are faint at 0.3 and 6 to 11 are full.
    const bool blinksOut = timeBatTu - timeRun < shieldWarning && Time::FrameNumber() / blinkFrames % 2 == 0;
    shield->opacity = blinksOut ? blinkOpacity : 1;
}

void CharacterItemCollect::OnTriggerEnter(Collider& other) {
    if (other.HasTag("TriggerMargnet")) MargnetItem::isHit = false;
    if (other.HasTag("BootCoinIn")) Coin::Speed = boostedCoinSpeed;
    if (other.HasTag("BootCoinOut")) Coin::Speed = coinSpeedAfterBoost;
    if (other.HasTag("TriggerItemFly")) ItemPlayerFly::EndFlight();
}

void CharacterItemCollect::DelayChongChong() { Get<CharacterDead>().ChongChong->SetActive(false); }

void CharacterItemCollect::DelayCollider() { Get<BoxCollider>().SetSize(largeBody); }

void CharacterItemCollect::HandleSpecialSkillLevel10(int heroId) {
    // The reset comes first, so that it cannot undo the strengths set for this hero.
    BoosterUtils::ResetDefault();
    BoosterUtils::strengths = BoosterUtils::StrengthsOf(heroId, UtilsLocal::Cn->Hero(heroId).LevelHero);
}

void CharacterItemCollect::HandleHero8MaxLevel10(int heroId) {
    auto& health = Get<Health>();
    // A hero at 0 is not brought back by this heal, and one at full health shows no effect and
    // publishes nothing.
    const bool isHurt = health.currentHealth > 0 && health.currentHealth < health.maximumHealth;
    if (heroId != arenaHero || !IsAtTopLevel(heroId) || !isHurt) return;
    health.Heal(healPerHit);
    Get<CharacterEffectSkillPvP>().ShowEffectSkill(healEffect);
    Arena::PublishLivesChange(health.currentHealth);
}
