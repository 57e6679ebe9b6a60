/*
 * Builds the pages of challenge cards, turns to the page of the furthest challenge won and loads
 * the one that is picked. OnStart also sets the play mode, on which the challenge's own manager
 * depends in the level. Whether a challenge may be played is worked out from the star count at
 * each question, and not stored.
 */
#include "level/challenge/challengen_menu.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/keys.h"
#include "core/dialogs/toast.h"
#include "core/scenes/loading_scene_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/scroll_list.h"
#include "kit/map/map_progress.h"
#include "level/challenge/challenge_record.h"
#include "meta/counters/counters.h"
#include "meta/effects/developer_tools.h"
#include "meta/navigation/quit_game.h"

namespace {

constexpr int levelsPerPage = 10;
constexpr auto pageTurnDelay = 0.1s;
constexpr float otherPageOpacity = 0.35f;

}  // namespace

void ChallengenMenu::Describe(Schema<ChallengenMenu>& schema) {
    schema.Required("Draggable", &ChallengenMenu::Draggable)
        .Required("page", &ChallengenMenu::page)
        .Required("marker", &ChallengenMenu::marker)
        .Field("pageDots", &ChallengenMenu::pageDots)
        .Shown("Page", &ChallengenMenu::Page)
        .Handler("LoadLevelChallenge", &ChallengenMenu::LoadLevelChallenge)
        .Handler("ButtonBack", &ChallengenMenu::ButtonBack)
        .Handler("UnLockLevel", &ChallengenMenu::UnLockLevel);
}

void ChallengenMenu::OnCreate() {
    // With 50 challenges the pages start at 1, 11, 21, 31 and 41. The count must stay a multiple
    // of ten, or the last page gets cards beyond it.
    for (int first = 1; first <= timeChallengeCount; first += levelsPerPage) {
        SceneObject& sheet = Spawn(page, Draggable->Content());
        for (int level = first; level < first + levelsPerPage; ++level)
            Spawn(marker, {.parent = &sheet, .overrides = Data::Object({{"$number", level}})});
    }
}

void ChallengenMenu::OnStart() {
    currentPlayMode = PlayMode::PlayChallengen;
    // Marks all the challenges as complete in MapProgress at each opening, so that mark says
    // nothing about a win or a lock.
    UnLockLevel(timeChallengeCount);
    After(pageTurnDelay, [this] {
        // Level 10 gives page 0 and level 11 page 1. A stored 0 gives -1 / 10, which C++ cuts to
        // 0, the first page.
        Draggable->ShowPage((Settings::GetInt(UtilsLocal::LEVELLASTCHALLENGE) - 1) / levelsPerPage);
    });
    AnalyticsManager::ReportScreen(ScreenInstant::Screen_Challenge_Time_Menu);
}

void ChallengenMenu::OnFrame() {
    for (int dot = 0; dot < std::ssize(pageDots); ++dot)
        pageDots[dot]->opacity = dot == Page() ? 1 : otherPageOpacity;
    if (QuitGame::IsBackHeld()) ButtonBack();
}

bool ChallengenMenu::IsOpen(int level) {
    // Level 3 opens at 30 stars; debug mode opens every level.
    return DebugMode::IsOn() || ButtonStars::Instance().numberStar >= StarsToOpenChallenge(level);
}

int ChallengenMenu::Page() const { return Draggable->Page(); }

void ChallengenMenu::LoadLevelChallenge(int level) {
    // Checked here as well as on the card, since a locked card does not switch its button off.
    if (!IsOpen(level)) return Toast::ShowText(Numbered("You need ", StarsToOpenChallenge(level)));
    LoadingSceneManager::LoadScene(ChallengeScene(level));
}

void ChallengenMenu::ButtonBack() { LoadingSceneManager::LoadScene("WorldMap"); }

void ChallengenMenu::UnLockLevel(int last) {
    for (int level = 1; level <= last; ++level) MapProgress::Complete(ChallengeScene(level));
}
