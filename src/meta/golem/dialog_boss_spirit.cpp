/*
 * Runs the golem challenge's dialog, from the ticket count and the locks to the loading of the
 * fight. Choosing a golem opens either the play popup or the one for a player without tickets, and
 * confirming loads the boss scene. The count itself lives behind GolemTickets, so the methods here
 * refill before they read it and call ShowTickets after a change.
 */
#include "meta/golem/dialog_boss_spirit.h"

#include <fmt/format.h>

#include "core/analytics/analytics_manager.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "core/scenes/loading_scene_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "meta/counters/counters.h"
#include "meta/golem/golem_tickets.h"
#include "meta/missions/mission_controller.h"

void DialogBossSpirit::Describe(Schema<DialogBossSpirit>& schema) {
    schema.Required("textTicket", &DialogBossSpirit::textTicket)
        .Required("buttonAdd", &DialogBossSpirit::buttonAdd)
        .Required("listBossLock", &DialogBossSpirit::listBossLock)
        .Required("playPopup", &DialogBossSpirit::playPopup)
        .Required("outOfTicketPopup", &DialogBossSpirit::outOfTicketPopup)
        .Required("textNamePlayPopup", &DialogBossSpirit::textNamePlayPopup)
        .Required("imagePlayPopup", &DialogBossSpirit::imagePlayPopup)
        .Handler("ShowPopupPlay", &DialogBossSpirit::ShowPopupPlay)
        .Handler("ButtonBuyTicket", &DialogBossSpirit::ButtonBuyTicket)
        .Handler("LoadLevelBoss", &DialogBossSpirit::LoadLevelBoss)
        .Handler("PlayModeNormal", &DialogBossSpirit::PlayModeNormal);
}

void DialogBossSpirit::OnEnable() {
    const int beaten = Settings::GetInt(UtilsLocal::LevelBossChallenge);
    // With one golem beaten, the lock at index 0 is switched off, as 1 <= 0 is false, while the
    // later ones stay on.
    for (int index = 0; index < std::ssize(listBossLock); ++index)
        listBossLock[index]->SetActive(beaten <= index);
    // The refill has to come before ShowTickets, or the label would show the count from before it.
    GolemTickets::RefillDaily();
    ShowTickets();
}

void DialogBossSpirit::ShowTickets() {
    textTicket->SetText(fmt::format("{}/{}", GolemTickets::Left(), GolemTickets::full));
    // Matches ButtonBuyTicket, which sells a refill only when no ticket is left.
    buttonAdd->interactable = GolemTickets::Left() <= 0;
}

void DialogBossSpirit::CalTicketChallenge() {
    // A win in any other mode stops here and touches neither the mission nor the tickets.
    if (currentPlayMode != PlayMode::PlayBossChallenge) return;
    MissionController::UpdateMission(NameMission::Challenge);
    GolemTickets::Spend();
}

void DialogBossSpirit::RunOnceTime() { GolemTickets::GrantOnce(); }

void DialogBossSpirit::ButtonBuyTicket() {
    // A day may have turned while the dialog stood open, and its free tickets are not for sale.
    GolemTickets::RefillDaily();
    // If the daily refill has just brought tickets, no gold is taken, but the label and the popup
    // below are still brought up to date.
    if (GolemTickets::Left() == 0) {
        if (!GolemTickets::BuyRefill()) return Audio::Play("Denied");
        Audio::Play("Purchase");
        ButtonGold::UpdateAll();
    }
    ShowTickets();
    if (outOfTicketPopup->IsOpen()) outOfTicketPopup->ExitDialog();
}

void DialogBossSpirit::ShowPopupPlay(int golem) {
    // The check keeps the cast within BossLevel1 to BossLevel3. A number outside leaves the
    // earlier choice and the popup's texts as they were.
    if (golem >= int(BossLevelChallenge::BossLevel1) && golem <= int(BossLevelChallenge::BossLevel3)) {
        bossChallenge = BossLevelChallenge(golem);
        AnalyticsManager::EventClickButton(Numbered("button_challenge_boss", golem), Numbered("level", golem),
                                           1);
        textNamePlayPopup->SetText(Numbered("Golem Challenge ", golem));
        imagePlayPopup->sprite = Sprite::Named(Numbered("PosterGolem", golem));
    }
    // The day may have changed since the dialog opened, and the count decides which popup comes
    // next.
    GolemTickets::RefillDaily();
    ShowTickets();
    (GolemTickets::Left() > 0 ? playPopup : outOfTicketPopup)->ShowDialog();
}

void DialogBossSpirit::LoadLevelBoss() {
    // Both are set before the scene loads. CalTicketChallenge later looks at currentPlayMode to
    // tell whether a win costs a ticket.
    isLoadBossChallengeMode = true;
    currentPlayMode = PlayMode::PlayBossChallenge;
    LoadingSceneManager::LoadScene("BossChallenge");
}
