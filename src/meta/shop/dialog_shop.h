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
    // After a moment, lets only one of the two tab switches work.
    void TurnOnToggle(bool heroes);
    void SetScrollViewGoldGem(float x);

    void UpdateCoin();
    void ShowEffect();
    void SetOffToast();

    void OnEnable() override { SwitchCharacterData(); }
    void OnStart() override { SetOffToast(); }

private:
    void ShowTab(bool heroes);

    Ref<DialogShopCharacter> characterData;
    Ref<DialogShopGoldGem> goldData;
    Ref<Toggle> toggleCharacter, toggleGoldGem;
    Ref<SceneObject> scrollViewGoldGem;
    Ref<SceneObject> toast;
    Ref<ButtonGold> buttonGold;
};
