#pragma once

#include "meta/wheel/mini_game.h"
#include "meta/wheel/prize.h"

class Image;
class Label;

// One segment of the wheel. Its kind and its weight come from the scene, its amount from the prize table.
class PrizeWheel_Reward : public MiniGame_Reward {
public:
    static void Describe(Schema<PrizeWheel_Reward>& schema);

    void SetContent(int value) override;
    // Hands its prize to the claim panel.
    void Show(const SceneObject* caller) override;
    void Hide() override {}
    const Prize& GetPrize() const { return prize; }

    // It begins at that bearing, and shows its prize that far from the hub.
    void ApplyLayout(float bearing, float size, float contentOffset);
    void SpinningUpdate(float wheelRotation);

private:
    TypeRward TypeOfReward = TypeRward::Gold;
    Ref<Image> IconReward, background;
    Ref<Label> TxtReard;
    Ref<SceneObject> content, separator;
    // Otherwise its prize stays upright.
    bool rotateContent = true;

    Prize prize;
};
