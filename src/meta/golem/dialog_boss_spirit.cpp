#include "meta/golem/dialog_boss_spirit.h"

#include "core/scenes/loading_scene_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "meta/golem/golem_tickets.h"
#include "meta/missions/mission_controller.h"

void DialogBossSpirit::Describe(Schema<DialogBossSpirit>& schema) {
    schema.Handler("InitReset", &DialogBossSpirit::InitReset)
        .Handler("OutOfTicket", &DialogBossSpirit::OutOfTicket)
        .Handler("ButtonBuyTicket", &DialogBossSpirit::ButtonBuyTicket)
        .Handler("LoadLevelBoss", &DialogBossSpirit::LoadLevelBoss)
        .Handler("PlayModeNormal", &DialogBossSpirit::PlayModeNormal);
}

void DialogBossSpirit::OnEnable() { GolemTickets::RefillDaily(); }

void DialogBossSpirit::CalTicketChallenge() {
    if (currentPlayMode != PlayMode::PlayBossChallenge) return;
    MissionController::UpdateMission(NameMission::Challenge);
    GolemTickets::Spend();
}

void DialogBossSpirit::RunOnceTime() { GolemTickets::GrantOnce(); }

void DialogBossSpirit::InitReset() { GolemTickets::Fill(); }

void DialogBossSpirit::OutOfTicket() { GolemTickets::StampIfOut(); }

void DialogBossSpirit::ButtonBuyTicket() { GolemTickets::BuyRefill(); }

void DialogBossSpirit::LoadLevelBoss() {
    isLoadBossChallengeMode = true;
    currentPlayMode = PlayMode::PlayBossChallenge;
    LoadingSceneManager::LoadScene("BossChallenge");
}
