/*
 * Runs the built-in ads through loading, showing and closing as time passes. Load, Show and Close
 * only change state and queue events. Poll advances the clocks and then hands the queue to
 * `onEvent`, so handlers are called from Poll alone.
 */
#include "online/ads.h"

#include <algorithm>
#include <utility>

namespace online {
namespace {
// The game asks again as soon as a load fails, so failing must take a while.
constexpr double secondsToFail = 1;
}  // namespace

const char* NameOf(AdEvent event) {
    static constexpr const char* names[] = {
        "loaded", "failed to load", "opening", "started", "rewarded", "closed", "leaving the application"};
    return names[static_cast<int>(event)];
}

void Ad::Load(std::string newUnit, const AdRequest&) {
    unit = std::move(newUnit);
    loaded = false;
    // Zero means that loading has just begun, while an empty value means that nothing is loading.
    secondsLoading = 0;
}

void Ad::Show() {
    if (!loaded || showing) return;
    loaded = false;
    showing = true;
    secondsLeft = length;
    events.push_back(AdEvent::Opening);
    if (rewards) events.push_back(AdEvent::Started);
}

void Ad::Close() {
    if (std::exchange(showing, false)) events.push_back(AdEvent::Closed);
}

void Ad::Poll(double seconds) {
    if (secondsLoading) {
        *secondsLoading += seconds;
        // Asked anew at each poll, so a network that returns within the second still fills the ad.
        loaded = provider.CanFill(unit);
        if (loaded || *secondsLoading >= secondsToFail) {
            secondsLoading.reset();
            events.push_back(loaded ? AdEvent::Loaded : AdEvent::FailedToLoad);
        }
    }
    if (showing && secondsLeft > 0) {
        secondsLeft = std::max(0.0, secondsLeft - seconds);
        // The time reaches 0 once in a showing, so the reward comes once, and an ad closed earlier
        // gives none.
        if (secondsLeft == 0 && rewards) events.push_back(AdEvent::Rewarded);
    }
    // The list is emptied first, so what a handler queues waits for the next poll.
    for (AdEvent event : std::exchange(events, {})) {
        // A copy, since the handler may replace itself.
        if (const auto handler = onEvent) handler(event);
    }
}

Ad* Ads::FullScreen() {
    return video.IsShowing() ? &video : interstitial.IsShowing() ? &interstitial : nullptr;
}

void Ads::Poll(double seconds) {
    for (Ad* ad : {&interstitial, &video, &banner}) ad->Poll(seconds);
}

bool Ads::CanFill(const std::string& unit) const {
    return network && std::ranges::find(failingUnits, unit) == failingUnits.end();
}

}  // namespace online
