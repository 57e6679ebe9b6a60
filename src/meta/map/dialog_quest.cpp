/*
 * Shows a level's dialog on the world map and starts the level from it. ShowQuest stores the
 * chosen level, whether it is called from outside or by AutoShowDialog a second after creation,
 * and the gate, the record and the start all read it from there. Both buttons lead through a short
 * delay to DelayLoadScene. StarGateSign applies the same gate rule to a sign of its own.
 */
#include "meta/map/dialog_quest.h"

#include <fmt/format.h>

#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/scenes/loading_scene_manager.h"
#include "core/scenes/play_mode.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/map/map_progress.h"
#include "meta/counters/counters.h"
#include "meta/effects/developer_tools.h"
#include "meta/map/dialog_rate_game.h"
#include "meta/map/dialog_tutorials_arena.h"
#include "meta/map/world_map_manager.h"

namespace {

constexpr auto autoShowDelay = 1s;
constexpr auto startDelay = 0.3s;
constexpr int starsPerGate = 50;

// No level has been started from the dialog yet, and level 1 is the only one that can be.
bool IsFirstStart() { return Settings::GetInt(UtilsLocal::LEVELSELECT) == 0; }

}  // namespace

void DialogQuest::Describe(Schema<DialogQuest>& schema) {
    schema.Needs<DialogManager>()
        .Required("levelText", &DialogQuest::levelText)
        .Required("levelSpecialText", &DialogQuest::levelSpecialText)
        .Required("gatePlaque", &DialogQuest::gatePlaque)
        .Required("iconDifficult", &DialogQuest::iconDifficult)
        .Required("buttonStart", &DialogQuest::buttonStart)
        .Field("buttonStory", &DialogQuest::buttonStory)
        .Field("listLevelSpecial", &DialogQuest::listLevelSpecial)
        .Required("soundFX", &DialogQuest::soundFX)
        .Required("preview", &DialogQuest::preview)
        .Field("pictures", &DialogQuest::pictures)
        .Field("stars", &DialogQuest::stars)
        .Handler("ShowQuest", &DialogQuest::ShowQuest)
        .Handler("ButtonStart", &DialogQuest::ButtonStart)
        .Handler("ButtonStory", &DialogQuest::ButtonStory);
}

void DialogQuest::OnCreate() {
    // Level 0 stands for no choice, until ShowQuest accepts a number.
    level = 0;
    After(autoShowDelay, &DialogQuest::AutoShowDialog);
}

void DialogQuest::AutoShowDialog() {
    if (DialogTutorialsArena::Instance().isTutActive) return;
    // One past the last level is let through, so that ShowQuest can answer it with its toast.
    const int next = std::clamp(Settings::GetInt(UtilsLocal::LEVELLAST), 0, WorldMapManager::lastLevel + 1);
    // With LEVELLAST at 8, a LEVELSELECT of 7 goes on, while 6 means that an older level was
    // played and nothing opens by itself.
    const bool playedOlderLevel = Settings::GetInt(UtilsLocal::LEVELSELECT) < next - 1;
    if (playedOlderLevel || DialogRateGame::isRate) return;
    // A player who was quicker keeps the level that they chose.
    if (std::exchange(WorldMapManager::isWin, false) && !Get<DialogManager>().IsOpen()) ShowQuest(next);
}

void DialogQuest::ShowQuest(int number) {
    Audio::Play(soundFX);
    // The dialog may be open on another level, and its button must go on meaning that one.
    if (number > WorldMapManager::lastLevel) return Toast::ShowText("Coming Soon !");
    // A damaged save may name a level before the first.
    if (number < 1) return;

    // Stored before the calls below, since UnlockLevelByStar and ShowRecord read the member and
    // not the argument.
    level = number;
    levelText->SetText(fmt::format("Level {}", level));
    UnlockLevelByStar();
    iconDifficult->SetActive(WorldMapManager::Instance().IsHard(level));
    ShowRecord();
    // A dialog that is already open has just been refilled and need not be shown again.
    if (!Get<DialogManager>().IsOpen()) ShowDialogOf(*this);
}

// Gives the stars that a level still demands, or 0 when it is open: it is not in the list, the
// player has enough stars, or debug mode is on.
int DialogQuest::StarGate(int number) const {
    const auto special = std::ranges::find(listLevelSpecial, number);
    if (special == listLevelSpecial.end() || DebugMode::IsOn()) return 0;
    // The place in the list sets the demand: the first special level needs 50 stars, the third
    // 150.
    const int requirement = starsPerGate * int(special - listLevelSpecial.begin() + 1);
    return ButtonStars::Instance().numberStar < requirement ? requirement : 0;
}

void DialogQuest::UnlockLevelByStar() {
    const int requirement = StarGate(level);
    levelSpecialText->SetText(fmt::format("Earn {}", requirement));
    // The plaque and the start button exclude each other, so a closed gate leaves nothing to start
    // the level with.
    gatePlaque->SetActive(requirement > 0);
    buttonStart->SetActive(requirement == 0);
    // The first start tells the story anyway.
    if (buttonStory) buttonStory->SetActive(level == 1 && !IsFirstStart());
}

void DialogQuest::ShowRecord() {
    preview->sprite = Sprite::Find(fmt::format("Preview.Level{}", level));
    // A level without a preview hides it, and the picture of its area takes its place below.
    preview->Object().SetActive(bool(preview->sprite));
    // Counts the gates up to and including this level. With gates at 10 and 20, level 15 gives 1,
    // which picks the second picture.
    const auto area = std::ranges::count_if(listLevelSpecial, [](int gate) { return gate <= level; });
    for (int index = 0; const auto& picture : pictures)
        picture->SetActive(!preview->sprite && index++ == area);
    const int earned = Settings::GetInt(Numbered(UtilsLocal::STARLEVEL, level));
    // Two earned stars light the ones at index 0 and 1.
    for (int index = 0; const auto& star : stars) star->SetActive(index++ < earned);
}

void DialogQuest::ButtonStart() { After(startDelay, &DialogQuest::DelayLoadScene); }

void DialogQuest::ButtonStory() {
    // Only noted here; DelayLoadScene uses it up when level 1 starts.
    isStoryAsked = true;
    ButtonStart();
}

void DialogQuest::DelayLoadScene() {
    currentPlayMode = PlayMode::PlayNormal;
    ManagerClickDialog::Instance().countClick = 0;
    // IsFirstStart must be asked before LEVELSELECT is written below, or the first start would go
    // unnoticed. The exchange clears the request, so the story is told once for each time it is
    // asked for.
    if (level == 1 && (IsFirstStart() || std::exchange(isStoryAsked, false))) isLoadLevel1 = true;
    LoadingSceneManager::LoadScene(fmt::format("Level {}", level));
    MapProgress::CurrentLevel() = Numbered(WorldMapManager::levelGroup, level);
    Settings::SetInt(UtilsLocal::LEVELSELECT, level);
}

void StarGateSign::Describe(Schema<StarGateSign>& schema) {
    schema.Required("level", &StarGateSign::level).Required("requirement", &StarGateSign::requirement);
}

void StarGateSign::OnStart() {
    // An open gate gives 0, and the sign then switches itself off. This is worked out once, at the
    // start.
    const int stars = DialogQuest::Instance().StarGate(level);
    requirement->SetText(stars);
    Object().SetActive(stars > 0);
}
