#pragma once

#include "engine/scene/singleton.h"

class ButtonGold;
class DialogShopCharacter;
class DialogShopGoldGem;
class Toggle;

// The arena's shop: one tab sells heroes for arena coins, the other gives gold for a video.
class DialogShop : public Singleton<DialogShop> {
public:
    static void Describe(Schema<DialogShop>& schema);

    void SwitchCharacterData() { ShowTab(true); }
    void SwitchGoldGemData() { ShowTab(false); }
    // After a moment, only the switch to the tab that is not shown answers a tap.
    void TurnOnToggle(bool heroesSwitchWorks);
    void SetScrollViewGoldGem(float x);

    void ShowEffect();

    void OnEnable() override { SwitchCharacterData(); }

private:
    void ShowTab(bool heroes);

    Ref<DialogShopCharacter> characterData;
    Ref<DialogShopGoldGem> goldData;
    Ref<Toggle> toggleCharacter, toggleGoldGem;
    Ref<SceneObject> scrollViewGoldGem;
    Ref<ButtonGold> buttonGold;
};
