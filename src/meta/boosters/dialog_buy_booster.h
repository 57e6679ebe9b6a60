#pragma once

#include "engine/scene/singleton.h"

class Button;
class Image;
class Label;
struct Booster;

// Sells the booster that was tapped last, in three packs.
class DialogBuyBooster : public Singleton<DialogBuyBooster> {
public:
    static void Describe(Schema<DialogBuyBooster>& schema);

    void SetContent();

    void OnEnable() override { SetContent(); }
    void OnDisable() override;

private:
    Ref<Label> TitleText, Info1Text;
    Ref<SceneObject> TabBooster;
};

// One of the packs.
class ItemBuyBooster : public Component {
public:
    static void Describe(Schema<ItemBuyBooster>& schema);

    void SetContent(int slot, const Booster& booster);
    void OnClickBuy();

private:
    bool IsAffordable() const;
    void HandleBuyItem() const;

    Ref<Image> IconImage;
    // The pictures behind the first, one more for each larger pack.
    std::vector<Ref<Image>> heap;
    Ref<Label> NumValueText, NumCointText;
    Ref<Button> buttonBuy;
    int boosterId = 0, _valueBuy = 0, _goldBuy = 0;
};
