/*
 * Fills the victory dialog when it opens. A boss challenge shows its materials and its buttons at
 * once, without stars or replay; other modes run a timed reveal of the stars, and then of the
 * buttons.
 */
#include "level/dialogs/dialog_victory.h"

#include "core/dialogs/dialog_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "kit/level/game_manager.h"
#include "level/dialogs/star_reveal.h"
#include "level/flow/game_manager_custom.h"
#include "world/bosses/boss_challenge60.h"

namespace {
constexpr auto revealDelay = 0.5s;
}

void DialogVictory::Describe(Schema<DialogVictory>& schema) {
    schema.Required("listStars", &DialogVictory::listStars)
        .Required("listButtons", &DialogVictory::listButtons)
        .Required("textGoldLevel", &DialogVictory::textGoldLevel)
        .Required("textMaterials", &DialogVictory::textMaterials)
        .Required("startsObj", &DialogVictory::startsObj)
        .Required("materialsObj", &DialogVictory::materialsObj)
        .Required("buttonReplay", &DialogVictory::buttonReplay)
        .Field("starFX", &DialogVictory::starFX)
        .Needs<DialogManager>();
}

void DialogVictory::OnEnable() {
    // Like every pop-up it is enabled once with its scene, before it hides.
    if (!Get<DialogManager>().IsOpen()) return;

    const bool isGolem = currentPlayMode == PlayMode::PlayBossChallenge;
    materialsObj->SetActive(isGolem);
    startsObj->SetActive(!isGolem);
    buttonReplay->SetActive(!isGolem);
    ShowCoinsCurrent();
    if (isGolem) {
        ShowMaterials();
    } else {
        Run(Reveal());
    }
}

void DialogVictory::ShowCoinsCurrent() { textGoldLevel->SetText(GameManagerCustom::Instance().CoinsWon()); }

void DialogVictory::ShowMaterials() {
    const BossChallenge60* golem = BossChallenge60::Existing();
    // Without a golem in the scene the count shown is 0.
    textMaterials->SetText(golem ? golem->numberMaterials : 0);
    // No reveal runs in this mode, so the buttons get their full size here.
    for (const auto& button : listButtons) button->SetScale(1);
}

Routine DialogVictory::Reveal() {
    co_await Wait(revealDelay);
    // The buttons wait for the last star. With two stars to show they pop in after 0.5 s + 2 * 0.3
    // s = 1.1 s.
    co_await RevealStars(listStars, GameManager::Instance().Stars, starFX);
    for (const auto& button : listButtons) PopIn(*button);
}
