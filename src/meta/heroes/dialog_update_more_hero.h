#pragma once

#include "engine/game_wide.h"
#include "engine/scene/component.h"

class Label;

// Asks whether to pay gold for the material that an upgrade lacks.
class DialogUpdateMoreHero : public Component {
public:
    static void Describe(Schema<DialogUpdateMoreHero>& schema);

    static inline auto& Instances = GameWide<Ref<DialogUpdateMoreHero>>();

    void ShowPopup();
    void OnClickUpdate();

    void OnCreate() override { Instances = this; }
    void OnEnable() override;

private:
    Ref<Label> NumMaretialText, NumGoldText;
};
