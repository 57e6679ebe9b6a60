#include "level/hero/character_effect_skill_pvp.h"

#include <map>

#include "core/data/connect_data.h"
#include "engine/scene/template.h"
#include "kit/character/character_controller.h"

namespace {

struct Showing {
    float height = 2;
    Seconds lifetime{};  // 0 stays
};

constexpr int speedPotion = 3;
constexpr int holyWater = 6;
constexpr Vec2 groundOffset{0, -2};

Showing ShowingOf(int skillId) {
    static const std::map<int, Showing> showings{
        {1, {4, 2s}}, {2, {2, 1s}}, {3, {2, 1s}}, {5, {0}}, {7, {2, 5s}}, {8, {2, 1s}},
    };
    if (skillId == holyWater) return {UtilsLocal::Cn->MyItem.HeroSelect == 1 ? 0 : 1.5f};
    return showings.contains(skillId) ? showings.at(skillId) : Showing{};
}

}  // namespace

// The heights are for a figure twice the hero's size: the holder that they are measured in is scaled to fit.
void CharacterEffectSkillPvP::ShowEffectSkill(int skillId) {
    SceneObject& holder = Object().Child("Skills");
    const auto [height, lifetime] = ShowingOf(skillId);
    const Ref<SceneObject> effect =
        Spawn(Numbered("EffectSkill/EffectSkill", skillId), {.position = Vec2{0, height}, .parent = &holder});
    if (skillId == speedPotion) {
        if (effectGround) effectGround->Destroy();
        effectGround = Spawn("EffectSkill/EffectGroundPvP", {.position = groundOffset, .parent = &holder});
    }
    if (lifetime == 0s) return;
    After(lifetime, [effect] {
        if (effect) effect->Destroy();
    });
}

void CharacterEffectSkillPvP::RemoveEffectSkill(int skillId) {
    for (SceneObject* effect : Object().Child("Skills").Children()) {
        if (effect->name == Numbered("EffectSkill", skillId)) effect->Destroy();
    }
    if (skillId == speedPotion && effectGround) effectGround->Destroy();
}

void CharacterEffectSkillPvP::CheckGrounded() {
    if (effectGround) effectGround->SetActive(Get<CharacterController>().IsGrounded());
}
