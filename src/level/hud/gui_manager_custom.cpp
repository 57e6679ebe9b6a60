/*
 * Fills the level's HUD from the counts in GameManager and plays its animations. The refresh
 * methods read the current count and redraw, so they are to be called after it has changed. The
 * coin text doubles as the source for Gold, and BankGold moves the level's coins into the saved
 * profile before redrawing it. Taking a star starts a coroutine that lowers the big stars, lights
 * one and raises them again.
 */
#include "level/hud/gui_manager_custom.h"

#include <algorithm>

#include "base/text.h"
#include "core/data/connect_data.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/level/game_manager.h"
#include "level/hud/control_managers.h"

namespace {

constexpr auto coinPulseTime = 0.3s;
constexpr float coinsRestScale = 0.6783676f;

// The three big stars that are let down on their cords when one is taken.
struct Cord {
    float lowered, raised;
    Seconds lowering, raising;
};

// Cord heights are counted in this unit: the first star hangs at -1 * 30 = -30 when lowered and at
// 5 * 30 = 150 when raised.
constexpr float cordUnit = 30;
constexpr Cord cords[] = {{-1, 5, 1s, 1.4s}, {-2, 6, 1.2s, 1.2s}, {-1, 5, 1.4s, 1s}};
// As long as the slowest cord takes to come down, so the star lights up when the row is at rest.
constexpr auto starLitAfter = 1.4s;
constexpr auto starLightingTime = 0.5s;
constexpr auto starShownTime = 1.7s;

constexpr float arrowsRestY = 163, buttonsRestY = 58;
constexpr Seconds arrowsRiseTime = 1s, buttonsRiseTime = 1.2s;

}  // namespace

void GUIManagerCustom::Describe(Schema<GUIManagerCustom>& schema) {
    schema.Required("swordText", &GUIManagerCustom::swordText)
        .Required("coinsText", &GUIManagerCustom::coinsText)
        .Required("buttonShotKnife", &GUIManagerCustom::buttonShotKnife)
        .Required("arrows", &GUIManagerCustom::arrows)
        .Required("buttons", &GUIManagerCustom::buttons)
        .Required("starPanel", &GUIManagerCustom::starPanel)
        .Required("listStars", &GUIManagerCustom::listStars)
        .Required("listStarsHighLight", &GUIManagerCustom::listStarsHighLight)
        .Required("listStarsSmall", &GUIManagerCustom::listStarsSmall)
        .Field("listLevelBoss", &GUIManagerCustom::listLevelBoss)
        .Handler("EffectButton", &GUIManagerCustom::EffectButton)
        .Handler("LoadControlMode", &GUIManagerCustom::LoadControlMode);
}

// Done on creation, so that the item counts are set up before OnStart shows them.
void GUIManagerCustom::OnCreate() { GameManager::Instance().InitItem(); }

void GUIManagerCustom::OnStart() {
    RefreshSwordsItem();
    RefreshCoins();
    starPanel->SetActive(currentPlayMode == PlayMode::PlayNormal && !IsLevelBoss());
}

// The label has to hold a bare number. Text that cannot be parsed counts as no gold.
int GUIManagerCustom::Gold() const { return ParseInt(coinsText->Text()).value_or(0); }

void GUIManagerCustom::BankGold(int total) {
    // The total already includes the level's coins, so leaving them would count them twice. With
    // 200 stored and 50 collected the text shows 250; after spending 150 the total banked is 100
    // and the coins are 0.
    GameManager::Instance().Coins = 0;
    UtilsLocal::Cn->MyItem.Gold = total;
    UtilsLocal::Cn->SaveUser();
    RefreshCoins();
}

bool GUIManagerCustom::IsLevelBoss() const {
    // An empty list means that no level has a boss.
    return std::ranges::count(listLevelBoss, GameManager::Instance().currentLevel) > 0;
}

void GUIManagerCustom::RefreshCoins() {
    coinsText->SetText(Settings::GetInt(UtilsLocal::SUM_COINS) + GameManager::Instance().Coins);
}

void GUIManagerCustom::RefreshSwordsItem() {
    const int swords = GameManager::Instance().Swords;
    buttonShotKnife->Get<Image>().color = swords > 0 ? Color{} : Color::FromHex(0x000000);
    buttonShotKnife->Get<Control>().interactable = swords > 0;
    swordText->SetText(swords);
}

void GUIManagerCustom::RefreshStarsItem() {
    const int stars = GameManager::Instance().Stars;
    // The count becomes an index, 1 to 3 giving 0 to 2. Anything outside would reach past the star
    // rows, so it is ignored.
    if (stars >= 1 && stars <= starsPerLevel) Run(CelebrateStar(stars - 1));
}

Routine GUIManagerCustom::CelebrateStar(int index) {
    // The member pointers pick the height and the time, so one loop serves both directions.
    const auto moveCords = [this](float Cord::*height, Seconds Cord::*time) {
        for (int cord = 0; cord < starsPerLevel; ++cord) {
            // Cords may still be rising from the previous star, and two tweens would pull at the
            // same height.
            StopTweens(*listStarsHighLight[cord]);
            Animate(*listStarsHighLight[cord], cords[cord].*time)
                .MoveYTo(cords[cord].*height * cordUnit)
                .Eased(Ease::OutBounce);
        }
    };
    moveCords(&Cord::lowered, &Cord::lowering);
    co_await Wait(starLitAfter);
    Animate(*listStars[index], starLightingTime).ScaleTo(1).Eased(Ease::OutBounce);
    Animate(*listStarsSmall[index], starLightingTime).ScaleTo(1).Eased(Ease::OutBounce);
    co_await Wait(starShownTime);
    // A star taken meanwhile keeps them down for itself.
    if (GameManager::Instance().Stars == index + 1) moveCords(&Cord::raised, &Cord::raising);
}

void GUIManagerCustom::ShowEffect() { Pulse(coinsText->Object(), coinPulseTime, 1, coinsRestScale); }

void GUIManagerCustom::EffectButton() {
    Animate(*arrows, arrowsRiseTime).MoveYTo(arrowsRestY).Eased(Ease::OutBounce);
    // The buttons take 0.2 s longer than the arrows, so the two groups settle one after the other.
    Animate(*buttons, buttonsRiseTime).MoveYTo(buttonsRestY).Eased(Ease::OutBounce);
}

void GUIManagerCustom::LoadControlMode() { ControlManagers::Instance().LoadMode(); }
