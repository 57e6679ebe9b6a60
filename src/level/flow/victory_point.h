#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Character;

enum class TypePoint { Victory, Dead };

// The level's goal, or an abyss.
class VictoryPoint : public Singleton<VictoryPoint> {
public:
    // These two hold for the rest of the level.
    static inline bool& isWin = GameWide(false);
    static inline bool& isDeadByAbyss = GameWide(false);

    static void Describe(Schema<VictoryPoint>& schema);

    TypePoint currentPoint = TypePoint::Victory;

    void OnFrame() override;
    void OnTriggerEnter(Collider& other) override;

private:
    Routine Swallow(Ref<Character> hero);
    void Welcome(Character& hero);
    void CallShowDialog();

    Ref<SceneObject> positionHalo, player;
    Template effect;  // where the hero is taken
    Sound winFX;
    float RotationSpeed = 100;
};

void Read(const Data& data, TypePoint& type);
