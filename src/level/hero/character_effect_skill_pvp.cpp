/*
 * Spawns effects under the hero's "Skills" child, at a height and for a time looked up by id. A
 * timed effect is destroyed by its timer; one without a time stays until RemoveEffectSkill finds
 * it by name. The speed potion adds a ground trail, held in effectGround, which no timer ends.
 */
#include "level/hero/character_effect_skill_pvp.h"

#include "arena/items/item_kind.h"
#include "core/data/connect_data.h"
#include "engine/scene/template.h"
#include "kit/character/character_controller.h"

namespace {

struct Showing {
    float height = 2;
    Seconds lifetime{};  // 0 stays
};

constexpr int speedPotion = int(TypeItemSkillPlayer::SpeedPotion);
constexpr Vec2 groundOffset{0, -2};

Showing ShowingOf(int skillId) {
    using enum TypeItemSkillPlayer;
    switch (TypeItemSkillPlayer(skillId)) {
        case Stone: return {.height = 4, .lifetime = 2s};
        case MiniPotion:
        case SpeedPotion:
        case RemendyPotion: return {.lifetime = 1s};
        case Poision: return {.height = 0};
        case HolyWater: return {.height = UtilsLocal::Cn->MyItem.HeroSelect == starterHero ? 0 : 1.5f};
        case StormHammer: return {.lifetime = 5s};
        default: return {};
    }
}

}  // namespace

// The heights are for a figure twice the hero's size: the holder that they are measured in is scaled to fit.
void CharacterEffectSkillPvP::ShowEffectSkill(int skillId) {
    SceneObject& holder = Object().Child("Skills");
    const auto [height, lifetime] = ShowingOf(skillId);
    const Ref<SceneObject> effect =
        Spawn(Numbered("EffectSkill/EffectSkill", skillId), {.position = Vec2{0, height}, .parent = &holder});
    if (skillId == speedPotion) {
        // A second potion replaces the trail: effectGround holds just one, and the old trail could
        // no longer be reached through it.
        if (effectGround) effectGround->Destroy();
        effectGround = Spawn("EffectSkill/EffectGroundPvP", {.position = groundOffset, .parent = &holder});
    }
    if (lifetime == 0s) return;
    After(lifetime, [effect] {
        // RemoveEffectSkill may have destroyed the effect before its time is up.
        if (effect) effect->Destroy();
    });
}

void CharacterEffectSkillPvP::RemoveEffectSkill(int skillId) {
    for (SceneObject* effect : Object().Child("Skills").Children()) {
        if (effect->name == Numbered("EffectSkill", skillId)) effect->Destroy();
    }
    // The loop does not find the trail, which has another name, and the potion's own effect lasts
    // only 1 s.
    if (skillId == speedPotion && effectGround) effectGround->Destroy();
}

void CharacterEffectSkillPvP::CheckGrounded() {
    if (effectGround) effectGround->SetActive(Get<CharacterController>().IsGrounded());
}
