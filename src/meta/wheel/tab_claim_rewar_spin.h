#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "meta/wheel/prize.h"

class Image;
class Label;

// Shows what the wheel has stopped on, and pays it once, or twice for a video.
class TabClaimRewarSpin : public Component {
public:
    static void Describe(Schema<TabClaimRewarSpin>& schema);

    void ShowClaimReward(Prize prize);
    void OnClickClaim() { HandleClaimReward(1); }
    static void OnClickClaimX2();

    void OnCreate() override;

private:
    void HanleDoubleReward() { HandleClaimReward(2); }
    void HandleClaimReward(int multiplier);

    Ref<Label> NumText, nameText;
    Ref<Image> RewardImage;

    std::optional<Prize> unclaimed;
};
