#pragma once

#include "engine/scene/singleton.h"

// Shows an arena item's or a skill's effect on the hero, as a child named "EffectSkill" and its id.
class CharacterEffectSkillPvP : public Singleton<CharacterEffectSkillPvP> {
public:
    // The speed potion's trail on the ground.
    Ref<SceneObject> effectGround;

    void ShowEffectSkill(int skillId);
    // Ends an effect that stays of itself.
    void RemoveEffectSkill(int skillId);
    void CheckGrounded();
};
