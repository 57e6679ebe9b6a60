#pragma once

#include "core/data/records.h"
#include "engine/scene/singleton.h"

class Image;
class Label;

// Pays what the player's final place has won. It pays as it shows: its button only confirms.
class DialogClaimRewardRank : public Singleton<DialogClaimRewardRank> {
public:
    static void Describe(Schema<DialogClaimRewardRank>& schema);

    // The row of the reward table for that place.
    static int GetIdRewared(int place);

    void ShowReward();
    void OnClickClaim();

private:
    void SaveMyReward() const;
    static void SaveReward();
    // However the dialog was closed.
    static void TellMenu();

    Ref<Label> NumMyRankText, NumGoldText, NumTickeText, NumCoinArenaText;
    Reward MyReward;
};

// What each place will win.
class DialogRewardArena : public Singleton<DialogRewardArena> {
public:
    static void Describe(Schema<DialogRewardArena>& schema);

    void OnStart() override { SetContent(); }

private:
    void SetContent();

    Ref<SceneObject> TabReward;
};

// One tier of places.
class ItemRewardArena : public Component {
public:
    static void Describe(Schema<ItemRewardArena>& schema);

    void SetContent(const Reward& row);

private:
    Ref<Image> RankImage;
    Ref<Label> NumRankText, NumGoldText, NumCoinText, NumTickeText;
};
