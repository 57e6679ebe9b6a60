#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace online {

enum class AdEvent { Loaded, FailedToLoad, Opening, Started, Rewarded, Closed, LeavingApplication };
const char* NameOf(AdEvent event);

// What a provider may choose an ad by. The built-in one has a single ad, and reads none of it.
struct AdRequest {
    std::vector<std::string> testDevices;
    std::vector<std::string> keywords;
    std::string gender;
    std::string birthday;
    std::optional<bool> childDirected;
    std::map<std::string, std::string> extras;
};

class Ads;

// A place for one ad at a time. Its events arrive in a later frame.
class Ad {
public:
    Ad(const Ads& provider, double length, bool rewards)
        : provider(provider), length(length), rewards(rewards) {}

    // Drops the ad that was loading or loaded. One that is on screen stays.
    void Load(std::string unit, const AdRequest& request = {});
    bool IsLoaded() const { return loaded; }
    const std::string& Unit() const { return unit; }

    // Uses up the loaded ad.
    void Show();
    bool IsShowing() const { return showing; }

    // For whoever draws it.
    bool Rewards() const { return rewards; }
    double SecondsLeft() const { return secondsLeft; }
    double Length() const { return length; }
    void Click() { events.push_back(AdEvent::LeavingApplication); }
    void Close();

    std::function<void(AdEvent)> onEvent;

private:
    friend class Ads;
    void Poll(double seconds);

    const Ads& provider;
    double length;
    bool rewards;
    std::string unit;
    std::optional<double> secondsLoading;
    bool loaded = false;
    bool showing = false;
    double secondsLeft = 0;
    std::vector<AdEvent> events;
};

// The built-in provider, whose one ad is a card about the game itself. The game draws what is showing.
class Ads {
public:
    static constexpr auto simulatorDevice = "SIMULATOR";
    static constexpr auto rewardType = "reward";
    static constexpr int rewardAmount = 1;

    explicit Ads(std::vector<std::string> failingUnits) : failingUnits(std::move(failingUnits)) {}
    Ads(const Ads&) = delete;

    // The ad that covers the screen, if one does.
    Ad* FullScreen();

    void Poll(double seconds);
    void SetNetwork(bool on) { network = on; }
    bool CanFill(const std::string& unit) const;

    Ad interstitial{*this, 3, false};
    Ad video{*this, 5, true};
    Ad banner{*this, 0, false};

private:
    std::vector<std::string> failingUnits;
    bool network = true;
};

}  // namespace online
