#pragma once

#include "core/data/records.h"
#include "engine/scene/component.h"

class Image;
class Label;

// Opens on ConnectData::ShowReward. The rewards are paid as it opens, so it does not matter how it is left.
class DialogClaimReward : public Component {
public:
    static void Describe(Schema<DialogClaimReward>& schema);

    void OnClickClaim();

    void OnCreate() override;

private:
    void Open();
    void SetContent();

    Ref<SceneObject> TablContent;
};

// The card of one reward.
class ItemClaimReward : public Component {
public:
    static void Describe(Schema<ItemClaimReward>& schema);

    // Pays it and shows it.
    void SetContent(RewardClaim reward);

private:
    Ref<Image> ImgReward;
    Ref<Label> NumRewardText, nameText;
};
