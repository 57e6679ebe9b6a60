#pragma once

#include "engine/scene/singleton.h"

// The hero's own numbers and powers: its stats from the profile, the shield, and its skill at the top level.
class CharacterItemCollect : public Singleton<CharacterItemCollect> {
public:
    static void Describe(Schema<CharacterItemCollect>& schema);

    // How long the shield lasts, and how much of that is over.
    Seconds timeBatTu{}, timeRun{};
    // There is a wall close behind the hero.
    bool collidingWalls = false;
    // Its speed without any potion.
    float speed = 0;

    void LoadPlayerProperty();
    void ShowShield() { shield->SetActive(true); }
    void DelayChongChong();
    void DelayCollider();

    // Sets the strengths of the arena's items for that hero.
    static void HandleSpecialSkillLevel10(int heroId);
    // After a hit on an enemy: the eighth hero heals.
    void HandleHero8MaxLevel10(int heroId);

    void OnStart() override;
    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void RunShield();

    Ref<SceneObject> shield;
    float ViewDistance = 1.5f;
    LayerMask MoveOnSightLayer;
};
