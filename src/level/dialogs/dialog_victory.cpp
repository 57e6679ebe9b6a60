#include "level/dialogs/dialog_victory.h"

#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "kit/level/game_manager.h"
#include "level/dialogs/star_reveal.h"
#include "level/hud/gui_manager_custom.h"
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
        PayMaterials();
    } else {
        Run(Reveal());
    }
}

void DialogVictory::ShowCoinsCurrent() {
    const int stored = std::max(Settings::GetInt(UtilsLocal::SUM_COINS), 0);
    textGoldLevel->SetText(GUIManagerCustom::Instance().Gold() - stored);
}

void DialogVictory::PayMaterials() {
    const BossChallenge60* golem = BossChallenge60::Existing();
    const int materials = golem ? golem->numberMaterials : 0;
    textMaterials->SetText(materials);
    UtilsLocal::Cn->MyItem.MaterialUpdateHero += materials;
    UtilsLocal::Cn->SaveUser();
    if (golem) golem->RecordWin();
    for (const auto& button : listButtons) button->SetScale(1);
}

Routine DialogVictory::Reveal() {
    co_await Wait(revealDelay);
    co_await RevealStars(listStars, GameManager::Instance().Stars, starFX);
    for (const auto& button : listButtons) PopIn(*button);
}
