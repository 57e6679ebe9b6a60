/*
 * Moves a short tutorial on by one step with each call of NextTutorials, and hides it for good
 * after the last. A flag in the settings outlives the scene, and OnStart reads it to hide a
 * finished tutorial.
 */
#include "level/challenge/challenge_tutorial.h"

#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/control.h"
#include "engine/ui/label.h"

namespace {

constexpr auto doneKey = "TutChallengeDone";
constexpr float clockX = 402;
constexpr auto handMoveTime = 0.5s;
constexpr auto readingTime = 1s;

}  // namespace

void ChallengeTutorial::Describe(Schema<ChallengeTutorial>& schema) {
    schema.Required("textTut", &ChallengeTutorial::textTut)
        .Required("handTut", &ChallengeTutorial::handTut)
        .Required("button", &ChallengeTutorial::button)
        .Handler("NextTutorials", &ChallengeTutorial::NextTutorials);
}

void ChallengeTutorial::OnStart() {
    if (Settings::GetInt(doneKey) == 1) Object().SetActive(false);
}

void ChallengeTutorial::NextTutorials() {
    // From 2, the first call leaves 1 and goes on to the clock; the second leaves 0 and ends.
    if (--count <= 0) {
        Settings::SetInt(doneKey, 1);
        return Object().SetActive(false);
    }
    Animate(*handTut, handMoveTime).MoveXTo(clockX).Eased(Ease::InOut);
    textTut->SetText("You have 30 seconds to complete the level. The counter starts when you move");
    // A quick second press would otherwise close the tutorial before the new text could be read.
    button->interactable = false;
    After(readingTime, [this] { button->interactable = true; });
}
