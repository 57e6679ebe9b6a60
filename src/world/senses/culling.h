#pragma once

#include <vector>

#include "engine/scene/component.h"

// Switches what an object does, all but `keeper`. Its looks, shapes and body stay as they are.
void SwitchBehaviours(SceneObject& object, bool on, const Component* keeper = nullptr);

// Lets its object rest while the hero is far away.
class CameraVisible : public Component {
public:
    static void Describe(Schema<CameraVisible>& schema);

    float distance = 30;

    float GetDistance() const;
    bool IsHeroNear() const { return GetDistance() <= distance; }

    void OnStart() override;

private:
    void CheckDistance();
};

// Lets other objects rest while the hero is far from this one.
class HandleDistanceList : public Component {
public:
    static void Describe(Schema<HandleDistanceList>& schema);

    void OnStart() override;

private:
    void CheckDistance();

    std::vector<Ref<SceneObject>> listObj;
    float distance = 30;
};
