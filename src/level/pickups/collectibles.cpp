/*
 * Implements the pickups that are counted, and the components that take objects away or bring them
 * back. A coin, star or sword raises a GameItemsEvent with its kind and amount when picked, and
 * leaves the counting to whoever listens. Coins and swords also drift to the hero each frame while
 * the magnet's shared flag is set.
 */
#include "level/pickups/collectibles.h"

#include <array>

#include "core/data/connect_data.h"
#include "engine/anim/rig.h"
#include "engine/random.h"
#include "engine/scene/pool.h"
#include "engine/scene/schema.h"
#include "kit/level/level_manager.h"
#include "level/flow/game_events.h"
#include "level/pickups/power_ups.h"

namespace {

constexpr float magnetReach = 6;
constexpr auto restockTime = 3s;
constexpr std::array swordClips{"Skill1", "Skill4", "Skill2", "Skill5",
                                "Skill4", "Skill6", "Skill3", "Skill2"};

// Distance is checked anew each frame, so an item stops once the hero is out of reach. At speed 10
// it covers the full reach of 6 in 0.6 seconds if the hero stands still.
void FollowMagnet(SceneObject& item, float speed) {
    if (!MargnetItem::isHit) return;
    const Vec2 hero = LevelManager::Instance().Player().Position();
    if (glm::distance(hero, item.Position()) > magnetReach) return;
    item.SetPosition(MoveTowards(item.Position(), hero, speed * Time::Delta()));
}

}  // namespace

void Coin::Describe(Schema<Coin>& schema) {
    schema.Extends<PickableItem>().Field("PointsToAdd", &Coin::PointsToAdd);
}

void Coin::OnFrame() { FollowMagnet(Object(), Speed); }

void Coin::Pick(Character&) { Raise(GameItemsEvent{ItemsType::Coin, PointsToAdd}); }

void StarItem::Describe(Schema<StarItem>& schema) {
    schema.Extends<PickableItem>().Field("starstoAdd", &StarItem::starstoAdd);
}

void StarItem::Pick(Character&) { Raise(GameItemsEvent{ItemsType::Star, starstoAdd}); }

void SwordItem::Describe(Schema<SwordItem>& schema) {
    schema.Extends<PickableItem>()
        .Field("swordstoAdd", &SwordItem::swordstoAdd)
        .Field("Speed", &SwordItem::Speed);
}

void SwordItem::OnStart() {
    // Heroes count from 1, so hero 3 plays the third clip, "Skill2". A number outside 1 to 8 makes
    // at() throw.
    if (auto* rig = Find<Rig>()) rig->Play(swordClips.at(UtilsLocal::Cn->MyItem.HeroSelect - 1));
}

void SwordItem::OnFrame() { FollowMagnet(Object(), Speed); }

void SwordItem::Pick(Character&) { Raise(GameItemsEvent{ItemsType::Sword, swordstoAdd}); }

void DespawnObject::Describe(Schema<DespawnObject>& schema) {
    schema.Field("timeDespawn", &DespawnObject::timeDespawn);
}

void DespawnObject::OnEnable() {
    // The countdown belongs to OnEnable, so each enabling starts one.
    After(timeDespawn, [this] { Pool::Despawn(Object()); });
}

void RandomBullet::Describe(Schema<RandomBullet>& schema) {
    schema.Field("knife", &RandomBullet::knife)
        .Field("listPostPickKnife", &RandomBullet::listPostPickKnife)
        .Field("listKnife", &RandomBullet::listKnife);
}

Routine RandomBullet::RandomKnife() {
    for (;;) {
        // Waiting first leaves the pickups as the scene set them up for the first round.
        co_await Wait(restockTime);
        for (const auto& pickup : listKnife) pickup->SetActive(true);
        if (knife && !listPostPickKnife.empty())
            knife->SetPosition(Random::Pick(listPostPickKnife)->Position());
    }
}
