/*
 * Decides which challenges the player may enter and leads to them. A Gate holds only a level and
 * compares it with the stored LEVELLAST when asked, so the colours and locks set on enabling and
 * the test on a tap follow the same rule. The help methods share one label, so each text replaces
 * the one before.
 */
#include "meta/challenges/dialog_challenge.h"

#include "core/data/constants.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/scenes/loading_scene_manager.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"
#include "meta/golem/dialog_boss_spirit.h"

namespace {

// A challenge opens once a story level has been won.
struct Gate {
    // LEVELLAST has to be past the level, not just at it: for level 5, a value of 5 is still
    // closed and 6 is open.
    bool IsOpen() const { return Settings::GetInt(UtilsLocal::LEVELLAST) > level; }

    // Tells the player what is missing.
    bool LetsIn() const {
        // A closed gate answers with its own toast, so callers need only act on true.
        if (!IsOpen()) Toast::ShowText(Numbered("Completed Level ", level));
        return IsOpen();
    }

    void ShowOn(Label& name, SceneObject& lock) const {
        name.color = IsOpen() ? Color() : UtilsLocal::GetColorButtonLock();
        lock.SetActive(!IsOpen());
    }

    int level;
};

constexpr Gate timeGate{5};
constexpr Gate golemGate{7};

}  // namespace

void DialogChallenge::Describe(Schema<DialogChallenge>& schema) {
    using Self = DialogChallenge;
    schema.Required("textHelp", &Self::textHelp)
        .Required("textTime", &Self::textTime)
        .Required("textBoss", &Self::textBoss)
        .Required("iconLockTime", &Self::iconLockTime)
        .Required("iconLockBoss", &Self::iconLockBoss)
        .Handler("LoadChallengeMode", &Self::LoadChallengeMode)
        .Handler("LoadBossMaterialMode", &Self::LoadBossMaterialMode)
        .Handler("LoadBossSpiritMode", &Self::LoadBossSpiritMode)
        .Handler("TextHelpChallenge", &Self::TextHelpChallenge)
        .Handler("TextHelpGoldem", &Self::TextHelpGoldem)
        .Handler("TextHelpFox", &Self::TextHelpFox);
}

// Done at each enabling, since LEVELLAST may have moved on since the hub was last open.
void DialogChallenge::OnEnable() {
    timeGate.ShowOn(*textTime, *iconLockTime);
    golemGate.ShowOn(*textBoss, *iconLockBoss);
}

void DialogChallenge::LoadChallengeMode() {
    if (timeGate.LetsIn()) LoadingSceneManager::LoadScene(timeChallengeMenu);
}

void DialogChallenge::LoadBossMaterialMode() {
    // The names cross here: the golem's way leads to DialogBossSpirit, while LoadBossSpiritMode
    // belongs to the fox.
    if (golemGate.LetsIn()) ShowDialogOf(DialogBossSpirit::Instance());
}

// No gate is asked, as there is nothing to enter: the answer is the same at any level.
void DialogChallenge::LoadBossSpiritMode() { Toast::ShowText("Comming Soon"); }

void DialogChallenge::TextHelpChallenge() {
    textHelp->SetText(
        "1.Time Challenge unlocks at level 5 , win Gold as challenge rewards.\n\n"
        " 2.Play Normal level to collect star then unlock level Time Challenge.");
}

void DialogChallenge::TextHelpGoldem() {
    textHelp->SetText(
        "1.The Golem Challenge Unlock at level 10 , win Material as challenge rewards. \n\n"
        " 2.Two free Challenge Times per day, only victory will be counted as one Challenge Time.\n\n"
        " 3.The higher the difficulty the better the rewards.");
}

void DialogChallenge::TextHelpFox() {
    textHelp->SetText(
        "1.The Fox Challenge Unlock at level 25 , win Spiritual Enegry as challenge rewards. \n\n"
        " 2.Two free Challenge Times per day, only victory will be counted as one Challenge Time. \n\n"
        " 3.The higher the difficulty the better the rewards.");
}
