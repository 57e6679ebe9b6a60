#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

struct GameCustomEvent;

// While a revive brings the hero back, the hero itself is unseen: this shows it coming back at the
// checkpoint.
class HeroReturn : public Component {
public:
    static void Describe(Schema<HeroReturn>& schema);

    void OnCreate() override;

private:
    void OnGameEvent(const GameCustomEvent& event);
    Routine Appear(Ref<SceneObject> shown);

    Template look;
};
