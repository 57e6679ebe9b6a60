/*
 * Decides when ads are loaded and shown, and passes the provider's events on to the game. The
 * first manager hooks itself to the provider and loads an interstitial at the start; closing one
 * loads the next, and a failed load moves on to another unit in the list. Unit lists come from the
 * settings, and an empty entry falls back to the built-in unit. Videos and banners are loaded on
 * request.
 */
#include "services/ads/ads_manager.h"

#include "base/log.h"
#include "base/text.h"
#include "core/analytics/analytics_manager.h"
#include "core/data/keys.h"
#include "core/lasting.h"
#include "engine/device/device.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "online/ads.h"
#include "online/services.h"
#include "services/settings/remote_settings.h"

using online::AdEvent;

namespace {

constexpr int usualOneIn = 2;

auto& first = GameWide<Ref<AdsManager>>();

online::Ads& Provider() { return online::Services::Current().ads; }
const online::AdUnits& BuiltInUnits() { return online::Services::Current().configuration.ads; }

std::vector<std::string> UnitsUnder(std::string_view key) {
    const std::string list = Settings::GetText(key);
    const auto units = Split(list, ',');
    // Copied into strings of their own, so that the result does not depend on list, which ends
    // with this function.
    return {units.begin(), units.end()};
}

void Report(const std::string& event) { AnalyticsManager::EventClickButton(event, "", 1); }

void LogEvent(std::string_view kind, const online::Ad& ad, AdEvent event) {
    Log::Debug("{} \"{}\": {}", kind, ad.Unit(), online::NameOf(event));
}

}  // namespace

void AdsManager::Describe(Schema<AdsManager>& schema) {
    schema.Handler("RequestBanner", &AdsManager::RequestBanner)
        .Handler("ShowBanner", &AdsManager::ShowBanner)
        .Handler("HideBanner", &AdsManager::HideBanner);
}

void AdsManager::OnCreate() {
    // A manager that is not kept leaves here, before it can replace the handlers of the first.
    if (!KeepFirst(*this, first)) return;
    Provider().interstitial.onEvent = Guard([this](AdEvent event) { OnInterstitialEvent(event); });
    Provider().video.onEvent = Guard([this](AdEvent event) { OnVideoEvent(event); });
    // Captures nothing, so unlike the two above it does not depend on this manager being alive.
    Provider().banner.onEvent = [](AdEvent event) { LogEvent("Banner", Provider().banner, event); };
}

void AdsManager::OnStart() { RequestInterstitial(GetListPopup().front()); }

std::vector<std::string> AdsManager::GetListPopup() { return UnitsUnder(UtilsLocal::AdsPopup); }
std::vector<std::string> AdsManager::GetListReward() { return UnitsUnder(UtilsLocal::AdsReward); }

// Goes with interstitials and banners; videos are loaded without it.
online::AdRequest AdsManager::CreateAdRequest() {
    return {.testDevices = {online::Ads::simulatorDevice, "0123456789ABCDEF0123456789ABCDEF"},
            .keywords = {"game"},
            .gender = "male",
            .birthday = "1985-01-01",
            .childDirected = false,
            .extras = {{"color_bg", "9B30FF"}}};
}

void AdsManager::RequestInterstitial(const std::string& unit) {
    Provider().interstitial.Load(unit.empty() ? BuiltInUnits().interstitial : unit, CreateAdRequest());
}

void AdsManager::ShowInterstitial(const std::string& place) {
    if (!Device::IsPhone()) return;
    // Reported before the checks on loading and chance, so calls can be compared with the shows
    // reported below.
    Report("ads_popup_call_" + place);
    if (!Provider().interstitial.IsLoaded()) return Log::Debug("Interstitial is not ready yet");
    // Shows only on a draw of 0, from a range that the remote settings can change. An ad passed
    // over stays loaded for the next call.
    if (Random::Range(0, RemoteSettings::Number(UtilsLocal::RandomAdsPopup, usualOneIn)) != 0) return;
    Report("ads_popup_show_" + place);
    Provider().interstitial.Show();
}

void AdsManager::OnInterstitialEvent(AdEvent event) {
    LogEvent("Interstitial", Provider().interstitial, event);
    const auto units = GetListPopup();
    if (event == AdEvent::Closed) RequestInterstitial(units.front());
    // Each failure tries the next unit, until the list runs out: from a countPopup of 0 with three
    // units, two failures ask for the second and the third, and another asks for nothing. The test
    // before the increment keeps the index inside the list.
    if (event == AdEvent::FailedToLoad && countPopup + 1 < units.size())
        RequestInterstitial(units[++countPopup]);
}

bool AdsManager::IsRewardReady() const { return Provider().video.IsLoaded(); }

// Starts from the end of the list, where interstitials start from the front.
void AdsManager::RequestVideo() { RequestVideo(GetListReward().back()); }

void AdsManager::RequestVideo(const std::string& unit) {
    Provider().video.Load(unit.empty() ? BuiltInUnits().rewarded : unit);
}

void AdsManager::ShowVideoReward(const std::string& place) {
    // Unlike an interstitial, a video that is not ready leaves no report, and no chance is drawn:
    // the player gets it whenever it is loaded.
    if (!Device::IsPhone() || !IsRewardReady()) return;
    Report("ads_reward_show_" + place);
    Provider().video.Show();
}

void AdsManager::OnVideoEvent(AdEvent event) {
    LogEvent("Video", Provider().video, event);
    if (event == AdEvent::FailedToLoad) {
        RequestVideoFail();
    } else if (event == AdEvent::Rewarded) {
        // The reward hangs on this event and not on Closed, so a video closed without it grants
        // nothing here. Either callback may be unset, and calling an empty one would throw.
        if (OnAdRewarded) OnAdRewarded();
        Log::Debug("Rewarded with {} {}", online::Ads::rewardAmount, online::Ads::rewardType);
    } else if (event == AdEvent::Closed) {
        Time::SetScale(1);
        if (OnAdClosed) OnAdClosed();
    }
}

void AdsManager::RequestBanner() {
    // The remote settings' unit comes first, with the built-in one as the fallback. This only
    // loads; showing is a separate call.
    Provider().banner.Load(RemoteSettings::TextOr(UtilsLocal::AdsBanner, BuiltInUnits().banner),
                           CreateAdRequest());
}

void AdsManager::ShowBanner() { Provider().banner.Show(); }
void AdsManager::HideBanner() { Provider().banner.Close(); }
