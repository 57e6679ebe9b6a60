#pragma once

#include "engine/scene/singleton.h"
#include "meta/shop/hero_offer.h"

class DialogManager;
class Image;
class Label;
class Rig;

// A closer look at a hero of the shop, and the way to buy it.
class DialogDetailCharacter : public Singleton<DialogDetailCharacter> {
public:
    static void Describe(Schema<DialogDetailCharacter>& schema);

    // Opens it.
    void GetContent(const HeroOffer& shown);
    void ButtonBuy();
    void ButtonEquippedCharacter();
    // Leaves for the shop's gold tab.
    void CallShopGold();

private:
    Routine ShowAnimation();

    Ref<Label> textNameCharacter, textNameExtendSkill, textPriceCharacter, desSkill;
    Ref<Image> iconSkill;
    Ref<Rig> playerAnim;
    Ref<SceneObject> buttonBuy, buttonEquip;
    Ref<DialogManager> popupMissGold;
    HeroOffer offer;
};
