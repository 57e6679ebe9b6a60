#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"
#include "meta/shop/hero_offer.h"

class Label;
class Rig;

// The purchase of a hero, in two steps: buying reveals it, and claiming takes the coins and hands it over.
class DialogHandleBuyCharacter : public Singleton<DialogHandleBuyCharacter> {
public:
    static void Describe(Schema<DialogHandleBuyCharacter>& schema);

    // Opens it.
    void GetContent(const HeroOffer& shown);
    void ButtonBuy();
    void ButtonClaim();
    // For a pop-up that closes before the claim: nothing was paid, and the hero's row comes back.
    void Abandon();

private:
    void HideReveal();

    Ref<Label> textNamCharacter, textPrice;
    Ref<SceneObject> shadown, reveal, buttonBuy, buttonClaim;
    Ref<Rig> playerAnim;
    Sound soundPlayerOpen;
    HeroOffer offer;
    bool awaitsClaim = false;
};
