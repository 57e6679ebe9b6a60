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
    schema.Required("card", &AdCard::card)
        .Required("banner", &AdCard::banner)
        .Required("pages", &AdCard::pages)
        .Required("textCountdown", &AdCard::textCountdown)
        .Required("progress", &AdCard::progress)
        .Required("buttonDone", &AdCard::buttonDone)
        .Handler("ButtonClose", &AdCard::ButtonClose)
        .Handler("ButtonVisit", &AdCard::ButtonVisit);
}

// The card is as old as the launch, so it sees the keys before any scene does.
void AdCard::OnFrame() {
    if (!card->IsActiveSelf()) return;
    if (Input::BackPressed()) ButtonClose();
    Input::SwallowKeys();
}

void AdCard::OnLateFrame() {
    banner->SetActive(Provider().banner.IsShowing());
    if (const online::Ad* ad = Provider().FullScreen()) {
        Cover(*ad);
    } else if (card->IsActiveSelf()) {
        Uncover();
    }
}

void AdCard::Cover(const online::Ad& ad) {
    const bool opening = !card->IsActiveSelf();
    if (opening) TurnPage();
    // A scene that loads beneath the card sets the time going again.
    if (opening || Time::Scale() != 0) gameTimeScale = Time::Scale();
    Time::SetScale(0);
    card->SetActive(true);
    ShowCountdown(ad);
}

void AdCard::Uncover() {
    card->SetActive(false);
    Time::SetScale(gameTimeScale);
}

void AdCard::ShowCountdown(const online::Ad& ad) {
    const int seconds = static_cast<int>(std::ceil(ad.SecondsLeft()));
    textCountdown->SetText(fmt::format("{} in {}", ad.Rewards() ? "Reward" : "Continue", seconds));
    progress->fillAmount = static_cast<float>(1 - ad.SecondsLeft() / ad.Length());
    progress->Object().Parent()->SetActive(seconds > 0);
    buttonDone->SetActive(seconds == 0);
}

void AdCard::TurnPage() {
    const auto& all = pages->Children();
    for (size_t page = 0; page < all.size(); ++page) all[page]->SetActive(page == adsShown % all.size());
    ++adsShown;
}

void AdCard::ButtonClose() {
    if (online::Ad* ad = Provider().FullScreen()) ad->Close();
}

void AdCard::ButtonVisit() {
    online::Ad* covering = Provider().FullScreen();
    (covering ? *covering : Provider().banner).Click();
    RemoteSettings::OpenSocialPage();
}
