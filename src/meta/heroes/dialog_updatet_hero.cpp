/*
 * Fills the hero card and carries out purchases and upgrades. Relay events and OnEnable hand an id
 * to SetContent, and the other methods find their hero through the stored heroId. OnClickUpdate
 * works out the price, then either upgrades at once or opens DialogUpdateMoreHero, which calls
 * HandleUpdateHero when the gold suffices. The task in effect doubles as a lock: CanUpgrade is
 * false while it runs.
 */
#include "meta/heroes/dialog_updatet_hero.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/events/relay.h"
#include "engine/audio/audio.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/counters/counters.h"
#include "meta/heroes/dialog_update_more_hero.h"
#include "meta/missions/mission_controller.h"

using AnalyticsManager::EventClickButton;
using UtilsLocal::Cn;

namespace {
// The upgrade effect waits for three of these, which blocks the next upgrade for about three
// seconds.
constexpr auto effectBeat = 1s;
constexpr auto emphasisTime = 0.5s;
constexpr auto doubleTapTime = 0.5s;
constexpr float emphasisScale = 1.3f;
}  // namespace

void DialogUpdatetHero::Describe(Schema<DialogUpdatetHero>& schema) {
    using Self = DialogUpdatetHero;
    schema.Required("HeroImage", &Self::HeroImage)
        .Required("skillImage", &Self::skillImage)
        .Required("NameHeroText", &Self::NameHeroText)
        .Required("LevelHeroText", &Self::LevelHeroText)
        .Required("SpecialSkillText", &Self::SpecialSkillText)
        .Required("NumHpText", &Self::NumHpText)
        .Required("NumDamText", &Self::NumDamText)
        .Required("NumSpeedText", &Self::NumSpeedText)
        .Required("NumUpdateHeroText", &Self::NumUpdateHeroText)
        .Required("NumUnlockGolText", &Self::NumUnlockGolText)
        .Required("ButtonUpdate", &Self::ButtonUpdate)
        .Required("ButtonUnlock", &Self::ButtonUnlock)
        .Required("MeterialUpdateUi", &Self::MeterialUpdateUi)
        .Required("IconLockSkill", &Self::IconLockSkill)
        .Required("IconMaxLevel", &Self::IconMaxLevel)
        .Required("IconLoadingUpdate", &Self::IconLoadingUpdate)
        .Field("onCelebrate", &Self::onCelebrate)
        .Handler("OnClickUpdate", &Self::OnClickUpdate)
        .Handler("OnClickBuyHero", &Self::OnClickBuyHero);
}

void DialogUpdatetHero::OnCreate() {
    // A pick and an unlocking both redraw the whole card, for the hero whose id they carry.
    Relay::dlgOnClickHeroSelect.Connect(*this, &DialogUpdatetHero::SetContent);
    Relay::dlgOnUnlockNewHero.Connect(*this, &DialogUpdatetHero::SetContent);
}

void DialogUpdatetHero::OnEnable() { SetContent(Cn->MyItem.HeroSelect); }

CharacterDetail& DialogUpdatetHero::Hero() const { return Cn->Hero(heroId); }

bool DialogUpdatetHero::CanUpgrade() const {
    return Hero().IsUnlock && Hero().LevelHero < maxHeroLevel && !effect.IsRunning();
}

void DialogUpdatetHero::SetContent(int id) {
    // Stopped first, so that the effect of an earlier upgrade cannot go on writing to the card.
    // ShowOffer below puts back the button and the loading icon that it may have left switched.
    effect.Stop();
    heroId = id;
    HeroImage->sprite = Sprite::Named(Numbered("Player", id));
    skillImage->sprite = Sprite::Named(Numbered("Skill", id));
    NameHeroText->SetText(Hero().NameExtends);
    SpecialSkillText->SetText("Skill: " + Hero().DesSkill);
    NumUnlockGolText->SetText(Hero().PriceGold);
    ShowLevel();
    // Must come before ShowOffer, which displays the MeterialUpdate that is written here.
    SetTextInfo();
    ShowOffer();
}

void DialogUpdatetHero::ShowLevel() {
    LevelHeroText->SetText(fmt::format("Level: {}/{}", Hero().LevelHero, maxHeroLevel));
}

void DialogUpdatetHero::SetTextInfo() {
    CharacterDetail& hero = Hero();
    const CharacterDetail next = Cn->GetSkillHero(hero.IdSkill, hero.LevelHero + 1);
    // The next level's costs are copied into the hero's own record, where ShowOffer and
    // PriceOfUpgrade read them.
    hero.MeterialUpdate = next.MeterialUpdate;
    hero.GoldUpdate = next.GoldUpdate;

    const bool grows = hero.IsUnlock && hero.LevelHero < maxHeroLevel;
    const auto show = [&](Label& label, int CharacterDetail::*stat) {
        // For an owned hero below the top level, damage 40 now and 46 next gives 40 followed by a
        // green (+6). Otherwise the gain counts as 0 and only the plain number appears.
        label.SetText(std::to_string(hero.*stat) + ColorString(grows ? next.*stat - hero.*stat : 0));
    };
    show(*NumDamText, &CharacterDetail::Damage);
    show(*NumHpText, &CharacterDetail::Hp);
    show(*NumSpeedText, &CharacterDetail::Speed);
}

void DialogUpdatetHero::ShowOffer() {
    const bool atMax = Hero().LevelHero >= maxHeroLevel;
    NumUpdateHeroText->SetText(Hero().MeterialUpdate);
    IconLoadingUpdate->SetActive(false);
    IconLockSkill->SetActive(!atMax);
    IconMaxLevel->SetActive(atMax);
    MeterialUpdateUi->SetActive(!atMax);
    // Below the top level exactly one of these two buttons shows, depending on whether the hero is
    // owned. At the top both are hidden.
    ButtonUpdate->SetActive(!atMax && Hero().IsUnlock);
    ButtonUnlock->SetActive(!atMax && !Hero().IsUnlock);
}

void DialogUpdatetHero::OnClickUpdate() {
    if (!CanUpgrade()) return;
    const int material = Cn->MyItem.MaterialUpdateHero;
    // Kept in the member, since the popup and HandleUpdateHero read it after this method has
    // returned.
    price = PriceOfUpgrade(Hero(), material);
    if (price.MissMaterial > 0) {
        DialogUpdateMoreHero::Instances->ShowPopup();
        EventClickButton("hero_update_material_miss", Numbered("material", material), 1);
    } else {
        EventClickButton("hero_update_material_enought", Numbered("material", material), 1);
        HandleUpdateHero();
    }
}

void DialogUpdatetHero::HandleUpdateHero() {
    // The popup calls this directly, so the check is made here too. A second call during the
    // effect takes nothing.
    if (!CanUpgrade()) return;
    Cn->UpdateHero(heroId);
    // Now, since the player may leave for a level before the effect is over.
    Cn->SaveHeroSelect();
    // price still holds the cost worked out before the level went up.
    Cn->MyItem.MaterialUpdateHero -= price.PayMetarial;
    // Called even when PayGold is 0, as its SaveUser then follows the change of material.
    Spend(price.PayGold);
    ButtonMaterials::UpdateAll();
    EventClickButton("hero_update", fmt::format("hero_id {} hero_level {}", heroId, Hero().LevelHero), 1);
    effect = Run(UpgradeEffect());
}

// Level and payment are settled before this starts. The beats only reveal the result: first the
// level, then the stats, and last the next offer.
Routine DialogUpdatetHero::UpgradeEffect() {
    ButtonUpdate->SetActive(false);
    IconLoadingUpdate->SetActive(true);
    Audio::Play("Magic");

    co_await Wait(effectBeat);
    Relay::OnUpdateHero(heroId);
    ShowLevel();
    Emphasise(*LevelHeroText);
    Audio::Play("Upgrade");
    onCelebrate();

    co_await Wait(effectBeat);
    // This also fetches the cost of the following level, which ShowOffer displays one beat later.
    SetTextInfo();
    for (const auto& stat : {NumHpText, NumDamText, NumSpeedText}) Emphasise(*stat);
    Audio::Play("StarPop");

    co_await Wait(effectBeat);
    ShowOffer();
}

void DialogUpdatetHero::Emphasise(const Label& label) {
    Animate(label.Object(), emphasisTime).ScaleTo(emphasisScale);
    // The delay equals the length of the first tween, so the label shrinks back once it has grown,
    // one second in all.
    Animate(label.Object(), emphasisTime).ScaleTo(1).Delayed(emphasisTime);
}

void DialogUpdatetHero::OnClickBuyHero() {
    if (Hero().IsUnlock) return;
    if (Cn->MyItem.Gold < Hero().PriceGold) return Audio::Play("Denied");

    Cn->UnlockNewHero(heroId);
    MissionController::UpdateMissionGold();
    Spend(Hero().PriceGold);
    AnalyticsManager::GoldUseInWhere("buy_hero", std::to_string(heroId));
    Audio::Play("Unlock");
    onCelebrate();
    effect = Run(PauseAfterPurchase());
}

// The upgrade button has taken the buy button's place, and a double tap is not meant for it.
Routine DialogUpdatetHero::PauseAfterPurchase() { co_await Wait(doubleTapTime); }

// Callers have to check the gold first, as nothing here keeps it from falling below zero.
void DialogUpdatetHero::Spend(int gold) {
    Cn->MyItem.Gold -= gold;
    Cn->SaveUser();
    ButtonGold::UpdateAll();
}
