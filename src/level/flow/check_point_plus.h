#pragma once

#include <optional>

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

// The sights and sounds of a checkpoint, and whether the player planted it.
class CheckPointPlus : public Singleton<CheckPointPlus> {
public:
    static void Describe(Schema<CheckPointPlus>& schema);

    // Where a checkpoint put there would stand: on ground a short drop below it, or just behind it, that will
    // still be there and do no harm when the hero comes back to it. None over a pit.
    static std::optional<Vec2> Footing(Vec2 place);

    // False for a planted one, which revives for free.
    bool isNormal = true;

    void EnableEffectRevive();
    void HandlePopup();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;

private:
    void Settle();

    Template effectHit, effectRevive;
    Sound checkpointFX;
    Ref<SceneObject> shield;
    // It was put at the hero's height, and drops to the floor below if there is one.
    bool settles = false;
};

// The place where the player is shown how to plant a checkpoint. The first one is free.
class TutorialCheckpoint : public Singleton<TutorialCheckpoint> {
public:
    static inline bool& isLevelTuts = GameWide(false);
    static inline bool& isHit = GameWide(false);

    static void Describe(Schema<TutorialCheckpoint>& schema);

    std::vector<Ref<SceneObject>> listTuts;

    void ShowTuts(int count, bool state);

    void OnStart() override { isLevelTuts = isHit = false; }
    void OnDestroy() override { isLevelTuts = false; }
    void OnTriggerEnter(Collider& other) override;
};
