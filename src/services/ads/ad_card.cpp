/*
 * Brings the screen into line with the ad provider once a frame: OnLateFrame asks what is showing
 * and creates or destroys the banner and the card to match. The buttons only tell the provider,
 * and the card goes when a later look finds no full-screen ad. While the card is up, game time
 * stands at 0 and keys are kept from the scenes.
 */
#include "services/ads/ad_card.h"

#include "engine/input/input.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "online/ads.h"
#include "online/services.h"
#include "services/settings/remote_settings.h"

namespace {

online::Ads& Provider() { return online::Services::Current().ads; }

}  // namespace

void AdCard::Describe(Schema<AdCard>& schema) {
    schema.Required("cardTemplate", &AdCard::cardTemplate)
        .Required("bannerTemplate", &AdCard::bannerTemplate)
        .Handler("ButtonClose", &AdCard::ButtonClose)
        .Handler("ButtonVisit", &AdCard::ButtonVisit);
}

void AdCard::OnCreate() {
    Object().MakeLasting();
    // A pause that the card covered ends with its scene.
    Listen<SceneLoaded>([this](SceneLoaded) { gameTimeScale = 1; });
}

// The card is as old as the launch, so it sees the keys before any scene does.
void AdCard::OnFrame() {
    if (!card) return;
    // Has to come before the keys are swallowed, or the back key could not close the ad.
    if (Input::BackPressed()) ButtonClose();
    Input::SwallowKeys();
}

void AdCard::OnLateFrame() {
    ShowBanner(Provider().banner.IsShowing());
    if (const online::Ad* ad = Provider().FullScreen()) {
        Cover(*ad);
    } else if (card) {
        Uncover();
    }
}

void AdCard::Cover(const online::Ad& ad) {
    // Notes the scale to return to when the ad begins, and again if other code changes it beneath
    // the card. The card's own 0 is not noted, but a game already paused when the ad began is
    // still paused after it.
    if (!card || Time::Scale() != 0) gameTimeScale = Time::Scale();
    Time::SetScale(0);
    if (!card) {
        card = Spawn(cardTemplate, Object());
        TurnPage();
    }
    ShowCountdown(ad);
}

void AdCard::Uncover() {
    card->Destroy();
    Time::SetScale(gameTimeScale);
}

void AdCard::ShowBanner(bool showing) {
    if (showing && !banner) banner = Spawn(bannerTemplate, Object());
    if (!showing && banner) banner->Destroy();
}

void AdCard::ShowCountdown(const online::Ad& ad) {
    // Rounded up, so 0.2 seconds left still reads 1, and Done replaces the countdown only when no
    // time is left.
    const int seconds = static_cast<int>(std::ceil(ad.SecondsLeft()));
    SceneObject& countdown = card->Child("Countdown");
    countdown.Child("Caption").Get<Label>().SetText(
        fmt::format("{} in {}", ad.Rewards() ? "Reward" : "Continue", seconds));
    countdown.Child("Fill").Get<Image>().fillAmount = static_cast<float>(1 - ad.SecondsLeft() / ad.Length());
    countdown.SetActive(seconds > 0);
    card->Child("Done").SetActive(seconds == 0);
}

void AdCard::TurnPage() {
    const auto& pages = card->Child("Pages").Children();
    for (size_t page = 0; page < pages.size(); ++page)
        pages[page]->SetActive(page == adsShown % pages.size());
    ++adsShown;
}

void AdCard::ButtonClose() {
    if (online::Ad* ad = Provider().FullScreen()) ad->Close();
}

void AdCard::ButtonVisit() {
    // A full-screen ad gets the click before the banner does, as it lies over it.
    online::Ad* covering = Provider().FullScreen();
    (covering ? *covering : Provider().banner).Click();
    RemoteSettings::OpenSocialPage();
}
