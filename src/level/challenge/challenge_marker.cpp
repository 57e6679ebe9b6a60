/*
 * Dresses a card once, at its start, as locked, as open but not won, or as won. An open card takes
 * its stars from MapProgress and its best time from the settings, both looked up by the scene name
 * from ChallengeScene.
 */
#include "level/challenge/challenge_marker.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/map/map_progress.h"
#include "level/challenge/challenge_record.h"
#include "level/challenge/challengen_menu.h"

void ChallengeMarker::Describe(Schema<ChallengeMarker>& schema) {
    schema.Required("number", &ChallengeMarker::number)
        .Required("listStars", &ChallengeMarker::listStars)
        .Required("stars", &ChallengeMarker::stars)
        .Required("lock", &ChallengeMarker::lock)
        .Required("textRequired", &ChallengeMarker::textRequired)
        .Required("textBest", &ChallengeMarker::textBest)
        .Required("lockedSprite", &ChallengeMarker::lockedSprite)
        .Required("wonSprite", &ChallengeMarker::wonSprite)
        .Required("perfectSprite", &ChallengeMarker::perfectSprite)
        .Field("unwonKeys", &ChallengeMarker::unwonKeys)
        .Needs<Image>()
        .Needs<Button>();
}

void ChallengeMarker::OnStart() {
    const bool isOpen = ChallengenMenu::IsOpen(number);
    stars->SetActive(isOpen);
    lock->SetActive(!isOpen);
    if (!isOpen) {
        Get<Image>().sprite = lockedSprite;
        // The early return leaves a locked card's stars, best time and button keys untouched.
        return textRequired->SetText(StarsToOpenChallenge(number));
    }

    const int earned = MapProgress::Stars(ChallengeScene(number));
    for (int star = 0; star < earned; ++star) listStars.at(star)->SetScale(1);
    // The time and not the stars tells a win: one slower than each tier earns no star, but still
    // has a time and gets wonSprite.
    if (const float best = BestChallengeTime(number); best > 0) {
        Get<Image>().sprite = earned == MapProgress::starsPerLevel ? perfectSprite : wonSprite;
        textBest->SetText(ClockText(best) + " s");
    } else {
        Get<Button>().keys = unwonKeys;
    }
}
