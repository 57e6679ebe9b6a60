#include "services/ads/rewarded_video.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/dialogs/toast.h"
#include "core/lasting.h"
#include "engine/device/device.h"
#include "level/dialogs/dialog_revive_player.h"
#include "meta/counters/counters.h"
#include "meta/counters/gold_received_popup.h"
#include "meta/missions/mission_controller.h"
#include "services/ads/ads_manager.h"

namespace {

constexpr auto goldDelay = 0.5s;

auto& first = GameWide<Ref<RewardedVideo>>();

}  // namespace

void RewardedVideo::OnCreate() { KeepFirst(*this, first); }

void RewardedVideo::RequestVideo() {
    if (AdsManager& ads = AdsManager::Instance(); !ads.IsRewardReady()) ads.RequestVideo();
}

void RewardedVideo::ShowVideo(TypeVideo kind, const std::string& place) {
    if (Device::IsPhone()) AnalyticsManager::EventClickButton("ads_call_reward_" + place, "", 1);
    TypeVideoCurrent = kind;
    AdsManager& ads = AdsManager::Instance();
    if (!ads.IsRewardReady()) return GoWithout("Video Unavailable!");

    ads.OnAdRewarded = Guard([this] { HandleRewardedVideoGold(); });
    ads.OnAdClosed = Guard([this] { HandleClosedVideoGold(); });
    ads.ShowVideoReward(place);
}

// The free gold, the doubled prize and the mission's point are the player's from the moment they are earned,
// whatever happens before the video closes.
void RewardedVideo::HandleRewardedVideoGold() {
    if (std::exchange(isRecievedReward, true)) return;
    MissionController::UpdateMission(NameMission::Video);
    if (TypeVideoCurrent == TypeVideo::Spin) return Raise(DoublePrizeEarned{});
    if (TypeVideoCurrent != TypeVideo::FreeGold) return;
    UtilsLocal::Cn->MyItem.Gold += freeGold;
    UtilsLocal::Cn->SaveUser();
}

void RewardedVideo::HandleClosedVideoGold() {
    if (!std::exchange(isRecievedReward, false)) return GoWithout("Video was canceled!");
    RequestVideo();
    Pay();
}

void RewardedVideo::Pay() {
    switch (TypeVideoCurrent) {
        case TypeVideo::FreeGold: Run(DelayGetGold()); break;
        case TypeVideo::Retrive:
            if (auto* dialog = DialogRevivePlayer::Existing()) dialog->RevivePlayer();
            break;
        case TypeVideo::Spin:
        case TypeVideo::Empty: break;
    }
}

Routine RewardedVideo::DelayGetGold() {
    co_await Wait(goldDelay);
    ButtonGold::UpdateAll();
    if (auto* popup = GoldReceivedPopup::Existing()) popup->GetFreeVideo();
}

void RewardedVideo::GoWithout(std::string_view notice) {
    AdsManager::Instance().RequestVideoFail();
    if (TypeVideoCurrent != TypeVideo::Empty) Toast::ShowText(notice);
}
