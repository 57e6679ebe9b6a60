/*
 * Plays the two-page story on timers and brings it into the scene. The flag
 * DialogQuest::isLoadLevel1 decides whether the story is seen. The first page waits for the
 * player, while the second closes by itself, and both the timer and the skip button end in
 * AutoDisableIntro.
 */
#include "meta/map/intro_dialog.h"

#include <utility>

#include "core/analytics/analytics_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "meta/map/dialog_quest.h"

namespace {

constexpr auto firstPageTime = 9s;
constexpr auto secondPageTime = 10s;

}  // namespace

void IntroDialog::Describe(Schema<IntroDialog>& schema) {
    schema.Required("Story1", &IntroDialog::Story1)
        .Required("Story2", &IntroDialog::Story2)
        .Required("ButtonNext", &IntroDialog::ButtonNext)
        .Handler("ButtonNextStory", &IntroDialog::ButtonNextStory)
        .Handler("ButtonSkips", &IntroDialog::ButtonSkips);
}

void IntroDialog::OnStart() {
    // Told once for each time that it was asked for: a retry or a replay of the level goes straight on.
    Object().Children().at(0)->SetActive(std::exchange(DialogQuest::isLoadLevel1, false));
    AnalyticsManager::EventTutorialBegin();
    // The first page has no time limit; after 9 seconds it only gains the button that leads on.
    After(firstPageTime, [this] { ButtonNext->SetActive(true); });
    Run(ShowFirstPage());
}

Routine IntroDialog::ShowFirstPage() {
    co_await NextFrame();
    Story1->SetActive(true);
}

void IntroDialog::ButtonNextStory() {
    Story1->SetActive(false);
    Story2->SetActive(true);
    ButtonNext->SetActive(false);
    // The second page offers no next button, so this timer closes the story 10 seconds later
    // unless it is skipped.
    After(secondPageTime, &IntroDialog::AutoDisableIntro);
}

void IntroDialog::ButtonSkips() {
    DialogQuest::isLoadLevel1 = false;
    // Drops the timers still waiting, or the second page's timer could close the story again and
    // report its completion twice.
    CancelDelayedCalls();
    AutoDisableIntro();
}

void IntroDialog::AutoDisableIntro() {
    Object().SetActive(false);
    AnalyticsManager::EventTutorialComplete();
}

void IntroDialogInstance::Describe(Schema<IntroDialogInstance>& schema) {
    schema.Field("tutsPrefabs", &IntroDialogInstance::tutsPrefabs)
        .Field("root", &IntroDialogInstance::root)
        .Field("positionInstance", &IntroDialogInstance::positionInstance)
        .Field("onlyInScene", &IntroDialogInstance::onlyInScene);
}

// An empty `onlyInScene` means any scene. Without a template nothing is spawned.
void IntroDialogInstance::OnCreate() {
    if (tutsPrefabs && (onlyInScene.empty() || onlyInScene == Scenes::Name()))
        Spawn(tutsPrefabs, {.position = positionInstance, .parent = root.Get()});
}
