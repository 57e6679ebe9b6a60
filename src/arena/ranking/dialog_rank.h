#pragma once

#include "engine/scene/singleton.h"

class Image;
class Label;
struct Rank;

// The season's ranking, beside the hero and the booster for the next match. It keeps watch while it is hidden
// too, so that a finished season's reward is handed out as soon as the player is in the arena's menu.
class DialogRank : public Singleton<DialogRank> {
public:
    static void Describe(Schema<DialogRank>& schema);

    // The player has a place in the running season.
    static bool IsLoadRank();
    static int NumMyRank();

    void OnClickLoadAgain();
    // The season's reward has been taken.
    void OnClickClaim();
    static void OnClickChangeHero();
    static void OnClickArenaShop();
    static void OnClickReward();
    static void OnClickHelp();

    void OnCreate() override;
    void OnEnable() override;

private:
    void BuildBoosterBar();
    void CallbackSelectHero(int heroId);
    void LoadSeasonAfresh();
    void CallBackLoadRank(bool loaded);
    void LoadListRank();
    void ShowReward();
    // Ends the wait, with a notice in place of the list or with none.
    void FinishLoading(std::string_view notice);
    void ShowMyRanking();
    void WatchSeason();
    void ShowTimeLeft();

    Ref<SceneObject> IconLoadList, IconLoadMyRank, TabRanking, TablMyRank, TabBooster;
    Ref<Image> HeroSelect, MyAvatar;
    Ref<Label> TimeLeftSeason, NumMyRankLab, NumMyPoint, NamePlayer, TxtHideRank;
    // Holds TxtHideRank and its picture.
    Ref<SceneObject> noticePanel;
    bool _isWaitingClaim = false;
    // A load has ended since the last season's end, and the season that ran then.
    bool _isLoadStart = false;
    std::int64_t seasonLoaded = 0;
};

// One row of the ranking.
class ItemRankAll : public Component {
public:
    static void Describe(Schema<ItemRankAll>& schema);

    void SetContent(const Rank& row);

private:
    Ref<Label> NumRank, NumPoint, NameLabel;
    Ref<Image> IconRank, Avatar;
    Ref<SceneObject> ownMark;
};

// How the arena is played.
class DialogHelpRank : public Singleton<DialogHelpRank> {};
