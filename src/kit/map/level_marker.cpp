/*
 * Shows one level's progress on a button, read once at start from MapProgress under a name made of
 * group and number. Being unlocked is not stored but derived from the completed flags of the level
 * and the one before it. LastUnlocked applies the same rule step by step to find how far a group
 * is open.
 */
#include "kit/map/level_marker.h"

#include "engine/scene/schema.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "kit/map/map_progress.h"

namespace {

// Group "Forest" and number 3 give "Forest3", the name that progress must be stored under.
std::string LevelName(std::string_view group, int number) {
    return std::string(group) + std::to_string(number);
}

}  // namespace

void LevelMarker::Describe(Schema<LevelMarker>& schema) {
    schema.Needs<Button>()
        .Required("group", &LevelMarker::group)
        .Required("number", &LevelMarker::number)
        .Required("face", &LevelMarker::face)
        .Required("lock", &LevelMarker::lock)
        .Required("starRow", &LevelMarker::starRow)
        .Field("lockedSprite", &LevelMarker::lockedSprite)
        .Field("openSprite", &LevelMarker::openSprite)
        .Field("completedSprite", &LevelMarker::completedSprite)
        .Field("starSprite", &LevelMarker::starSprite);
}

bool LevelMarker::IsUnlocked(std::string_view group, int number) {
    // The first level is open from the outset, and a completed level stays open even if the one
    // before it is not completed.
    return number == 1 || MapProgress::IsCompleted(LevelName(group, number - 1)) ||
           MapProgress::IsCompleted(LevelName(group, number));
}

std::string LevelMarker::LastUnlocked(std::string_view group, int count) {
    // With levels 1 and 2 of 5 completed this stops at 3, because 4 needs 3 completed. A count of
    // 0 still gives level 1.
    int number = 1;
    while (number < count && IsUnlocked(group, number + 1)) ++number;
    return LevelName(group, number);
}

void LevelMarker::OnStart() {
    const std::string level = LevelName(group, number);
    const bool unlocked = IsUnlocked(group, number), completed = MapProgress::IsCompleted(level);
    face->sprite = completed ? completedSprite : unlocked ? openSprite : lockedSprite;
    Get<Button>().interactable = unlocked;
    lock->SetActive(!unlocked);
    starRow->SetActive(completed);
    // Stars not earned keep the sprite they came with.
    for (int star = 0; star < MapProgress::Stars(level); ++star)
        starRow->Children().at(star)->Get<Image>().sprite = starSprite;
}
