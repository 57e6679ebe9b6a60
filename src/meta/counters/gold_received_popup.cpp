/*
 * Plays a short pop-up for the gold of a free video: it grows, stays, shrinks, and Finish then
 * brings the counters up to date. It changes no balance itself; the amount shown is
 * RewardedVideo::freeGold.
 */
#include "meta/counters/gold_received_popup.h"

#include "engine/scene/schema.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "level/hud/gui_manager_custom.h"
#include "meta/counters/counters.h"
#include "services/ads/rewarded_video.h"

namespace {

constexpr auto scaleTime = 0.5s;
constexpr auto shownTime = 2s;

}  // namespace

void GoldReceivedPopup::Describe(Schema<GoldReceivedPopup>& schema) {
    schema.Required("iconGold", &GoldReceivedPopup::iconGold)
        .Required("numberGold", &GoldReceivedPopup::numberGold)
        .Required("spriteAtlasGoldGem", &GoldReceivedPopup::spriteAtlasGoldGem)
        .Required("root", &GoldReceivedPopup::root)
        .Required("shadown", &GoldReceivedPopup::shadown)
        .Required("soundFX", &GoldReceivedPopup::soundFX);
}

void GoldReceivedPopup::OnStart() {
    shadown->SetActive(false);
    // Hidden by scale, which is also where the growing animation starts from.
    root->SetScale(0);
}

void GoldReceivedPopup::GetFreeVideo() {
    iconGold->sprite = spriteAtlasGoldGem.GetSprite("Gold1");
    numberGold->SetText(RewardedVideo::freeGold);
    shadown->SetActive(true);
    Audio::Play(soundFX);
    // The end of the first animation starts the second, whose delay is the time on view: 0.5 s
    // growing, 2 s shown and 0.5 s shrinking, so Finish comes after about 3 s.
    Animate(*root, scaleTime).ScaleTo(1).Eased(Ease::OutBounce).Then([this] {
        Animate(*root, scaleTime).ScaleTo(0).Delayed(shownTime).Eased(Ease::Spring).Then([this] {
            Finish();
        });
    });
}

void GoldReceivedPopup::Finish() {
    shadown->SetActive(false);
    // Without a HUD there is nothing to pop here; the gold counters are updated either way.
    if (GUIManagerCustom* hud = GUIManagerCustom::Existing()) hud->ShowEffect();
    ButtonGold::UpdateAll();
}
