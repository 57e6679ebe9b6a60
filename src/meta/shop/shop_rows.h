#pragma once

#include "engine/scene/singleton.h"
#include "meta/shop/hero_offer.h"

class Image;
class Label;

class ShopRow : public Component {
public:
    // Draws the eye with a short shake.
    void ButtonScale();
};

// A hero on sale. It leaves the shop once it is bought.
class ShopItemCharacter : public ShopRow {
public:
    static void Describe(Schema<ShopItemCharacter>& schema);

    void SetContent(const HeroOffer& shown);
    void ShowIfOnSale();
    void ButtonBuyCharacter();

    void OnEnable() override;
    void OnDisable() override;

private:
    void OnBought(int heroId);
    void OnEquipped(int heroId);
    void ShowOnSale(bool onSale);

    Ref<Label> textNamePlayer, textPrice;
    Ref<Image> imageChar;
    Ref<SceneObject> buttonBuy, textEquipped;
    HeroOffer offer;
};

class ItemWatchAdGoldGem : public Singleton<ItemWatchAdGoldGem, ShopRow> {
public:
    static void Describe(Schema<ItemWatchAdGoldGem>& schema);

    void ShowFreeVideo();
};
