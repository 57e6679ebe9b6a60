#pragma once

#include "engine/scene/singleton.h"

class Button;
class DialogManager;
class Image;
class Label;

enum class BossLevelChallenge { None, BossLevel1, BossLevel2, BossLevel3 };

// The golem challenge's dialog: its tickets, and the way to the chosen golem.
class DialogBossSpirit : public Singleton<DialogBossSpirit> {
public:
    static inline BossLevelChallenge& bossChallenge = GameWide(BossLevelChallenge::None);
    // While it is set, the world map opens with this dialog.
    static inline bool& isLoadBossChallengeMode = GameWide(false);

    static void Describe(Schema<DialogBossSpirit>& schema);
    void OnCreate() override { RunOnceTime(); }
    void OnEnable() override;

    // For every won level: a golem's costs a ticket.
    static void CalTicketChallenge();
    void RunOnceTime();
    void ButtonBuyTicket();
    // Chooses golem 1, 2 or 3, and asks whether to fight it.
    void ShowPopupPlay(int golem);
    void LoadLevelBoss();
    void PlayModeNormal() { isLoadBossChallengeMode = false; }

private:
    void ShowTickets();

    Ref<Label> textTicket;
    Ref<Button> buttonAdd;
    // The lock at index i goes when more than i golems are beaten.
    std::vector<Ref<SceneObject>> listBossLock;
    Ref<DialogManager> playPopup, outOfTicketPopup;
    Ref<Label> textNamePlayPopup;
    Ref<Image> imagePlayPopup;
};
