#pragma once

#include "engine/scene/action.h"
#include "engine/scene/singleton.h"
#include "meta/heroes/upgrade_rules.h"

class Image;
class Label;

// The hero screen's card: the picked hero, its stats, and the button that buys or upgrades it.
class DialogUpdatetHero : public Singleton<DialogUpdatetHero> {
public:
    static void Describe(Schema<DialogUpdatetHero>& schema);

    // Of the upgrade that was last asked for.
    UpgradePrice price;

    void SetContent(int id);
    void OnClickUpdate();
    void OnClickBuyHero();
    // Takes `price` and raises the hero's level.
    void HandleUpdateHero();

    void OnCreate() override;
    void OnEnable() override;

private:
    CharacterDetail& Hero() const;
    bool CanUpgrade() const;
    void ShowLevel();
    void SetTextInfo();
    void ShowOffer();
    void Spend(int gold);
    Routine UpgradeEffect();
    Routine PauseAfterPurchase();
    void Emphasise(const Label& label);

    Ref<Image> HeroImage, skillImage;
    Ref<Label> NameHeroText, LevelHeroText, SpecialSkillText;
    Ref<Label> NumHpText, NumDamText, NumSpeedText;
    Ref<Label> NumUpdateHeroText, NumUnlockGolText;
    Ref<SceneObject> ButtonUpdate, ButtonUnlock, MeterialUpdateUi;
    Ref<SceneObject> IconLockSkill, IconMaxLevel, IconLoadingUpdate;
    Action onCelebrate;

    int heroId = starterHero;
    Task effect;
};
