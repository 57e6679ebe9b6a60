/*
 * Shows the season's ranking and the player's own place, and reloads them when a season ends.
 * LoadSeasonAfresh resets the flags, OnClickLoadAgain puts up the waiting icons and starts the
 * requests, and the answer arrives through Relay in CallBackLoadRank. That lists the places,
 * offers a reward or gives a notice, and each outcome ends in FinishLoading, which takes the icons
 * down. WatchSeason runs every second and begins the cycle again at a season's end; _isLoadStart
 * holds it back until the load has been answered.
 */
#include "arena/ranking/dialog_rank.h"

#include <fmt/format.h>

#include <ranges>

#include "arena/network/player_element_pvp.h"
#include "arena/ranking/dialog_change_hero.h"
#include "arena/ranking/medal.h"
#include "arena/ranking/season_rewards.h"
#include "arena/season/leader_board_controller.h"
#include "arena/season/time_rank_controller.h"
#include "base/text.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/events/relay.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/boosters/booster_bar.h"
#include "meta/shop/dialog_shop.h"

using UtilsLocal::Cn;

namespace {

constexpr auto rowTemplate = "Gui/ItemRankAll";
constexpr auto slotTemplate = "Gui/ItemBooterUI";
constexpr auto StrRankPlayMath = "Play a match to show raking!";
constexpr auto StrRankFail = "Load ranking fail!";
constexpr int placesListed = 50;
constexpr auto refreshPeriod = 1s;

// Dereferences the pointer unchecked, so the season clock has to exist before this dialog is
// created.
TimeRankController& Clock() { return *TimeRankController::Instances; }

}  // namespace

void DialogRank::Describe(Schema<DialogRank>& schema) {
    schema.Required("IconLoadList", &DialogRank::IconLoadList)
        .Required("IconLoadMyRank", &DialogRank::IconLoadMyRank)
        .Required("TabRanking", &DialogRank::TabRanking)
        .Required("TablMyRank", &DialogRank::TablMyRank)
        .Required("TabBooster", &DialogRank::TabBooster)
        .Required("HeroSelect", &DialogRank::HeroSelect)
        .Required("MyAvatar", &DialogRank::MyAvatar)
        .Required("TimeLeftSeason", &DialogRank::TimeLeftSeason)
        .Required("NumMyRankLab", &DialogRank::NumMyRankLab)
        .Required("NumMyPoint", &DialogRank::NumMyPoint)
        .Required("NamePlayer", &DialogRank::NamePlayer)
        .Required("TxtHideRank", &DialogRank::TxtHideRank)
        .Required("noticePanel", &DialogRank::noticePanel)
        .Shown("_isWaitingClaim", &DialogRank::_isWaitingClaim)
        .Handler("OnClickLoadAgain", &DialogRank::OnClickLoadAgain)
        .Handler("OnClickChangeHero", &DialogRank::OnClickChangeHero)
        .Handler("OnClickArenaShop", &DialogRank::OnClickArenaShop)
        .Handler("OnClickReward", &DialogRank::OnClickReward)
        .Handler("OnClickHelp", &DialogRank::OnClickHelp)
        .Needs<DialogManager>();
}

// Both are needed: a positive place in the profile doesn't count unless the controller also
// reports a loaded rank.
bool DialogRank::IsLoadRank() { return LeaderBoardController::IsLoadRank() && NumMyRank() > 0; }

int DialogRank::NumMyRank() { return Cn->MyItem.MyRanking; }

void DialogRank::OnClickChangeHero() { ShowDialogOf(DialogChangeHero::Instance()); }

void DialogRank::OnClickArenaShop() { ShowDialogOf(DialogShop::Instance()); }

void DialogRank::OnClickReward() { ShowDialogOf(DialogRewardArena::Instance()); }

void DialogRank::OnClickHelp() { ShowDialogOf(DialogHelpRank::Instance()); }

void DialogRank::OnCreate() {
    // The handlers are connected before LoadSeasonAfresh sends the first requests, so that no
    // answer can come too early to be heard.
    Relay::dlgOnClickEquipHero.Connect(*this, &DialogRank::CallbackSelectHero);
    Relay::dlgBackendLoadFinish.Connect(*this, &DialogRank::CallBackLoadRank);
    // No list will follow when the time or a pending result goes unanswered.
    const auto giveUp = [this](bool answered) {
        // The icon tells whether a load is still waiting. A failure that arrives after the list is
        // up leaves the list alone.
        if (!answered && IconLoadList->IsActiveSelf()) FinishLoading(StrRankFail);
    };
    Relay::dlgBackendTimeCallback.Connect(*this, giveUp);
    Relay::dlgBackendSetRankCallback.Connect(*this, giveUp);

    // Once a visit, since a new bar has no booster chosen.
    BuildBoosterBar();
    LoadSeasonAfresh();
    // The first check comes one second from now, then one each second.
    Every(refreshPeriod, refreshPeriod, &DialogRank::WatchSeason);
}

// Hero, place and name may have changed while the dialog was hidden, so they are drawn again from
// the profile.
void DialogRank::OnEnable() {
    CallbackSelectHero(Cn->MyItem.HeroSelect);
    ShowMyRanking();
    ShowTimeLeft();
}

void DialogRank::BuildBoosterBar() {
    for (const Booster& booster : Cn->TblBoosters) {
        // An unlock level of 0 keeps a booster out of the bar.
        if (booster.LevelUnlock == 0) continue;
        Spawn(slotTemplate, *TabBooster)
            .Get<BoosterDefinition>()
            .LoadContent(booster.Id, booster.LevelUnlock);
    }
}

void DialogRank::CallbackSelectHero(int heroId) {
    HeroSelect->sprite = Sprite::Named(Numbered("Player", heroId));
}

void DialogRank::LoadSeasonAfresh() {
    // Clearing _isLoadTime makes OnClickLoadAgain ask for the time again. Clearing _isLoadStart
    // stops WatchSeason from restarting the load each second until an answer comes.
    _isLoadStart = Clock()._isLoadTime = false;
    OnClickLoadAgain();
}

void DialogRank::OnClickLoadAgain() {
    TabRanking->DestroyChildren();
    noticePanel->SetActive(false);
    TablMyRank->SetActive(false);
    IconLoadList->SetActive(true);
    IconLoadMyRank->SetActive(true);
    // A retry keeps a time that is already known and asks only when there is none. The leaderboard
    // check is requested in both cases.
    if (!Clock()._isLoadTime) Clock().GetTimeCurrent();
    LeaderBoardController::Instances->CheckOnceTimeIsKnown();
}

void DialogRank::CallBackLoadRank(bool loaded) {
    // A failed load counts as ended too, so WatchSeason can still react to the next season's end.
    _isLoadStart = true;
    // WatchSeason compares the clock with this number to notice that another season has begun.
    seasonLoaded = Clock().NumSeason;
    _isWaitingClaim = LeaderBoardController::IsRewardDue();
    // A player with a place is told that loading failed; one whose place is 0 is told to play a
    // match instead.
    if (!loaded) return FinishLoading(NumMyRank() != 0 ? StrRankFail : StrRankPlayMath);
    // A load that succeeds but finds no place for the player leads to the reward check.
    IsLoadRank() ? LoadListRank() : ShowReward();
}

void DialogRank::LoadListRank() {
    TabRanking->DestroyChildren();
    if (LeaderBoardController::AllRanking.empty()) {
        // The place is given up before FinishLoading, which redraws the player's own row from the
        // profile.
        LeaderBoardController::GiveUpPlace();
        return FinishLoading(StrRankPlayMath);
    }
    // A shorter list is shown whole: 12 entries make 12 rows, and 80 make 50.
    for (const Rank& row : LeaderBoardController::AllRanking | std::views::take(placesListed))
        Spawn(rowTemplate, *TabRanking).Get<ItemRankAll>().SetContent(row);
    FinishLoading("");
}

// The claim dialog is opened only when a reward is due, but the notice is set in both cases, so
// the wait ends either way.
void DialogRank::ShowReward() {
    if (LeaderBoardController::IsRewardDue()) {
        ShowDialogOf(DialogClaimRewardRank::Instance());
        DialogClaimRewardRank::Instance().ShowReward();
    }
    FinishLoading(StrRankPlayMath);
}

void DialogRank::FinishLoading(std::string_view notice) {
    TxtHideRank->SetText(notice);
    // An empty notice hides the panel, which leaves the list visible without one.
    noticePanel->SetActive(!notice.empty());
    IconLoadList->SetActive(false);
    IconLoadMyRank->SetActive(false);
    TablMyRank->SetActive(true);
    ShowMyRanking();
    ShowTimeLeft();
}

void DialogRank::ShowMyRanking() {
    const MyProfile& profile = Cn->MyItem;
    MyAvatar->sprite = PlayerElementPVP::AvatarSprite(profile.IdAvatarArena);
    // A place of 0 or below is shown as "No rank".
    NumMyRankLab->SetText(NumMyRank() > 0 ? std::to_string(NumMyRank()) : "No rank");
    NumMyPoint->SetText(profile.PointArena);
    NamePlayer->SetText(profile.NameArena);
}

void DialogRank::OnClickClaim() {
    // The flag is cleared first because ShowTimeLeft chooses its text by it.
    _isWaitingClaim = false;
    ShowMyRanking();
    ShowTimeLeft();
}

// Either sign is enough. If season 7 was loaded and the clock now says 8, the load starts again
// even though time is left in season 8.
void DialogRank::WatchSeason() {
    // The clock skips the end of a season that passes while the game is out of focus.
    if (_isLoadStart && (Clock().TotalTime <= 0 || Clock().NumSeason != seasonLoaded)) {
        // A player who held a place is shown "Claim reward!" at once. CallBackLoadRank later
        // replaces this guess with what IsRewardDue says.
        _isWaitingClaim = NumMyRank() > 0;
        LoadSeasonAfresh();
    }
    ShowTimeLeft();
}

// A waiting reward hides the time altogether. Otherwise "..." stands in until the clock has its
// time.
void DialogRank::ShowTimeLeft() {
    const std::string timeLeft = Clock()._isLoadTime ? Clock().StrTimeShow : "...";
    TimeLeftSeason->SetText(_isWaitingClaim ? "Claim reward!" : "Time left: " + timeLeft);
}

void ItemRankAll::Describe(Schema<ItemRankAll>& schema) {
    schema.Required("NumRank", &ItemRankAll::NumRank)
        .Required("NumPoint", &ItemRankAll::NumPoint)
        .Required("NameLabel", &ItemRankAll::NameLabel)
        .Required("IconRank", &ItemRankAll::IconRank)
        .Required("Avatar", &ItemRankAll::Avatar)
        .Required("ownMark", &ItemRankAll::ownMark);
}

void ItemRankAll::SetContent(const Rank& row) {
    Object().name = std::to_string(row.Ranking);
    NumRank->SetText(row.Ranking);
    NumPoint->SetText(fmt::format("{}", row.Point));
    NameLabel->SetText(row.NamePlayer);
    ShowMedal(*IconRank, row.Ranking);
    // Text that isn't a number becomes 0, which is none of the avatars, so the first one is shown.
    Avatar->sprite = PlayerElementPVP::AvatarSprite(ParseInt(row.IdAvatar).value_or(0));
    // The player's own row is found by id, since two players may carry the same name.
    ownMark->SetActive(row.IdArena == Cn->MyItem.IdArena);
}
