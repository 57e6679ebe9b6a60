#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// A hint picture that fades in when the hero comes by, and stays for a while, or until it has gone.
class DialogFade : public Component {
public:
    static void Describe(Schema<DialogFade>& schema);

    void ShowDialog();

    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerExit(Collider& other) override;

private:
    Routine FadeInAndOut();

    Template tutsPrefabs;
    Ref<SceneObject> root, tuts;
    Vec2 positionInstance{};
    Seconds timeDelay = 2s;
    bool heroIsNear = false;
    Task showing;
};
