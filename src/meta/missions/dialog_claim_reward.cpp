/*
 * Turns the rewards waiting in the profile data into paid prizes, each shown on a card. The
 * rewardsWaiting signal leads to Open, which shows the dialog and has SetContent build the cards.
 * Each card pays its own reward while it is filled in, so building a card and paying are one step.
 */
#include "meta/missions/dialog_claim_reward.h"

#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/wheel/prize.h"

using UtilsLocal::Cn;

namespace {

constexpr auto cardTemplate = "Gui/ItemClaimReward";
// The cards spring up one after another.
constexpr Seconds cardInterval = 0.15s;
constexpr Seconds cardEntrance = 0.3s;

// Translates the reward's TypeReward into the prize's TypeRward, two enums with nearly the same
// name. Types without a case of their own are taken as boosters, numbered from 1: Booster1 gives 1
// + 0 = 1.
Prize PrizeOf(RewardClaim reward) {
    switch (reward.Type) {
        case TypeReward::Gold: return {TypeRward::Gold, reward.Value};
        case TypeReward::TicketArena: return {TypeRward::Ticket, reward.Value};
        case TypeReward::TicketSpin: return {TypeRward::NumSpin, reward.Value};
        case TypeReward::MetarialHero: return {TypeRward::MeteriallHero, reward.Value};
        case TypeReward::MetarialPet: return {TypeRward::MeterialPet, reward.Value};
        default: return {TypeRward::Booster, reward.Value, 1 + int(reward.Type) - int(TypeReward::Booster1)};
    }
}

}  // namespace

void DialogClaimReward::Describe(Schema<DialogClaimReward>& schema) {
    schema.Needs<DialogManager>()
        .Required("TablContent", &DialogClaimReward::TablContent)
        .Handler("OnClickClaim", &DialogClaimReward::OnClickClaim);
}

void DialogClaimReward::OnCreate() { Cn->rewardsWaiting.Connect(*this, &DialogClaimReward::Open); }

void DialogClaimReward::Open() {
    // A dialog that is already open is not shown a second time, but its cards are still rebuilt.
    if (!Get<DialogManager>().IsOpen()) ShowDialogOf(*this);
    SetContent();
}

void DialogClaimReward::SetContent() {
    // With nothing waiting, the cards already there stay.
    if (Cn->ClaimRewards.empty()) return;
    TablContent->DestroyChildren();
    Seconds delay{};
    for (const RewardClaim reward : Cn->ClaimRewards) {
        SceneObject& card = Spawn(cardTemplate, *TablContent);
        card.Get<ItemClaimReward>().SetContent(reward);
        // Hidden until its turn, since the animation starts only after the delay.
        card.SetScale(0);
        // The delay grows before it is used: the cards start at 0.15, 0.30 and 0.45 seconds. Each
        // takes 0.3 seconds, so the next one starts when the last is halfway.
        Animate(card, cardEntrance).ScaleTo(1).Eased(Ease::OutBack).Delayed(delay += cardInterval);
    }
}

// Only closes the dialog; nothing is paid here.
void DialogClaimReward::OnClickClaim() { ExitDialogOf(*this); }

void ItemClaimReward::Describe(Schema<ItemClaimReward>& schema) {
    schema.Required("ImgReward", &ItemClaimReward::ImgReward)
        .Required("NumRewardText", &ItemClaimReward::NumRewardText)
        .Required("nameText", &ItemClaimReward::nameText);
}

void ItemClaimReward::SetContent(RewardClaim reward) {
    const Prize prize = PrizeOf(reward);
    // Calling SetContent again would pay again, so it must run once for each reward.
    prize.Pay();
    ImgReward->sprite = prize.Icon();
    NumRewardText->SetText(Numbered("x", prize.count));
    nameText->SetText(prize.Name());
}
