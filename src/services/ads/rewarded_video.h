#pragma once

#include "engine/scene/singleton.h"

enum class TypeVideo { FreeGold, Retrive, Empty, Spin };

// Raised when a Spin video has been watched to its end: the wheel's claim panel doubles its prize.
struct DoublePrizeEarned {};

// The one way to a rewarded video: shows it, and pays when it closes after it was watched to the end.
class RewardedVideo : public Singleton<RewardedVideo> {
public:
    using TypeVideo = ::TypeVideo;
    static constexpr int freeGold = 100;

    void OnCreate() override;
    void OnStart() override { RequestVideo(); }

    // The place is for analytics.
    void ShowVideo(TypeVideo kind, const std::string& place);
    void RequestVideo();

private:
    void HandleRewardedVideoGold();
    void HandleClosedVideoGold();
    void Pay();
    Routine DelayGetGold();
    void GoWithout(std::string_view notice);

    TypeVideo TypeVideoCurrent = TypeVideo::Empty;
    bool isRecievedReward = false;
};
