/*
 * Sets two HUD images from the selected hero's number when the level starts: the face by a
 * numbered sprite name, the weapon by a table that also gives its size.
 */
#include "level/hud/hero_badges.h"

#include "core/data/connect_data.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace {

struct WeaponIcon {
    const char* sprite;
    float size;
};

// By hero.
constexpr WeaponIcon weaponIcons[] = {{"Skill1", 45}, {"Skill2", 57}, {"Skill3", 57}, {"Skill4", 45},
                                      {"Skill2", 57}, {"Skill6", 45}, {"Skill7", 57}, {"Skill8", 45}};
constexpr Vec2 weaponPlace{-38, 0};

}  // namespace

void PlayerHeadIngame::Describe(Schema<PlayerHeadIngame>& schema) {
    schema.Required("imageChar", &PlayerHeadIngame::imageChar);
}

void PlayerHeadIngame::OnStart() {
    imageChar->sprite = Sprite::Named(Numbered("Head", UtilsLocal::Cn->MyItem.HeroSelect));
}

void BulletUIIngame::Describe(Schema<BulletUIIngame>& schema) {
    schema.Required("imageChar", &BulletUIIngame::imageChar)
        .Field("nameBulletUI", &BulletUIIngame::nameBulletUI);
}

void BulletUIIngame::OnStart() {
    const int hero = UtilsLocal::Cn->MyItem.HeroSelect;
    // The fallback goes in first, so a hero outside the table keeps it, along with the position
    // and size set in the scene.
    imageChar->sprite = nameBulletUI;
    if (hero < 1 || hero > std::ssize(weaponIcons)) return;

    // Heroes count from 1 and the table from 0: hero 5 takes entry 4, which is Skill2 at size 57.
    // A new hero's icon has to go at the end to keep the others in place.
    const WeaponIcon& icon = weaponIcons[hero - 1];
    imageChar->sprite = Sprite::Named(icon.sprite);
    imageChar->Object().SetLocalPosition(weaponPlace);
    imageChar->Object().SetSize(Vec2(icon.size));
}
