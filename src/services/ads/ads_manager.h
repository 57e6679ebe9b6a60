#pragma once

#include "engine/scene/singleton.h"

namespace online {
enum class AdEvent;
struct AdRequest;
}  // namespace online

// Keeps an interstitial and a rewarded video loaded, for the whole run. Ads show on phones only.
class AdsManager : public Singleton<AdsManager> {
public:
    // Of the rewarded video.
    std::function<void()> OnAdRewarded;
    std::function<void()> OnAdClosed;

    static void Describe(Schema<AdsManager>& schema);
    void OnCreate() override;
    void OnStart() override;

    // By chance. The place is for analytics.
    void ShowInterstitial(const std::string& place);
    void RequestInterstitial(const std::string& unit);

    bool IsRewardReady() const;
    void ShowVideoReward(const std::string& place);
    void RequestVideo();
    void RequestVideo(const std::string& unit);
    void RequestVideoFail() { RequestVideo(); }
    void RemoveAllAction() { OnAdRewarded = OnAdClosed = nullptr; }

    void RequestBanner();
    void ShowBanner();
    void HideBanner();

    static std::vector<std::string> GetListPopup();
    static std::vector<std::string> GetListReward();
    static online::AdRequest CreateAdRequest();

private:
    void OnInterstitialEvent(online::AdEvent event);
    void OnVideoEvent(online::AdEvent event);

    // How far down the list of interstitial units the failures have led. It never goes back.
    size_t countPopup = 0;
};
