/*
 * Lays out one segment of the wheel and carries the prize it stands for. SetContent has to run
 * before Show, since it looks up the prize that Show hands to the claim panel. ApplyLayout sets
 * the resting pose, and SpinningUpdate then corrects only a prize that stays upright.
 */
#include "meta/wheel/prize_wheel_reward.h"

#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/wheel/dialog_spin.h"
#include "meta/wheel/tab_claim_rewar_spin.h"
#include "meta/wheel/wheel_rules.h"

void PrizeWheel_Reward::Describe(Schema<PrizeWheel_Reward>& schema) {
    using Self = PrizeWheel_Reward;
    schema.Extends<MiniGame_Reward>()
        .Required("TypeOfReward", &Self::TypeOfReward)
        .Required("IconReward", &Self::IconReward)
        .Required("TxtReard", &Self::TxtReard)
        .Required("_Background", &Self::background)
        .Required("_Content", &Self::content)
        .Required("_Separator", &Self::separator)
        .Field("_RotateContent", &Self::rotateContent);
}

void PrizeWheel_Reward::SetContent(int value) {
    prize = Prize::FromTable(TypeOfReward, value);
    IconReward->sprite = prize.Icon();
    TxtReard->SetText(prize.count);
}

void PrizeWheel_Reward::Show(const SceneObject* /*caller*/) {
    DialogSpin::Instance().TabClaimReward->ShowClaimReward(prize);
}

void PrizeWheel_Reward::ApplyLayout(float bearing, float size, float contentOffset) {
    Object().SetRotation(-bearing);
    // A size of 90 fills 0.25 of the circle and puts the prize at bearing 45 within the segment.
    background->fillAmount = size / WheelRules::fullTurn;
    separator->SetActive(true);
    content->SetLocalPosition(WheelRules::AtBearing(size / 2, contentOffset));
    content->SetRotation(rotateContent ? -size / 2 : bearing);
}

void PrizeWheel_Reward::SpinningUpdate(float wheelRotation) {
    // Cancels the turns of the wheel and the segment: with 30 and -90 the prize gets 60, and the
    // three add up to 0.
    if (!rotateContent) content->SetRotation(-wheelRotation - Object().Rotation());
}
