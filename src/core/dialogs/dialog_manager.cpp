#include "core/dialogs/dialog_manager.h"

#include "core/data/constants.h"
#include "core/events/delegate_manager.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

using OpenDialogs::backKeyList;

namespace {

constexpr auto levelStartDialog = "LevelDialog";

void TellWorldMap(MapDrag state) {
    if (Scenes::BuildIndex() == UtilsLocal::worldMapBuildIndex)
        DelegateManager::Instance().HandleLevelMap(state);
}

}  // namespace

void DialogManager::Describe(Schema<DialogManager>& schema) {
    schema.Field("shadown", &DialogManager::shadown)
        .Required("root", &DialogManager::root)
        .Field("delay", &DialogManager::delay)
        .Field("isEscape", &DialogManager::isEscape)
        .Field("sound", &DialogManager::sound)
        .Field("onExit", &DialogManager::onExit)
        .Handler("ShowDialog", &DialogManager::ShowDialog)
        .Handler("ExitDialog", &DialogManager::ExitDialog);
}

void DialogManager::OnCreate() {
    Object().SetLocalPosition({});
    root->SetScale(0);
}

void DialogManager::OnStart() {
    // One that was inactive in its scene starts only now that it is being shown.
    if (!isOpen) Switch(false);
}

void DialogManager::OnDestroy() { std::erase(backKeyList, &Object()); }

void DialogManager::Switch(bool on) {
    isOpen = on;
    if (shadown) shadown->SetActive(on);
    Object().SetActive(on);
}

void DialogManager::ShowDialog() {
    Switch(true);
    Audio::Play(sound);
    Animate(*root, delay).ScaleTo(1).Eased(Ease::Spring).Unscaled();
    if (isEscape) backKeyList.emplace_back(Object());
    ++ManagerClickDialog::Instance().countClick;
    TellWorldMap(MapDrag::Locked);
}

void DialogManager::ExitDialog() {
    if (isHeldOpen) return;
    StopTweens(*root);
    root->SetScale(0);
    Switch(false);
    if (const auto listed = std::find(backKeyList.begin(), backKeyList.end(), &Object());
        listed != backKeyList.end())
        backKeyList.erase(listed);

    int& openCount = ManagerClickDialog::Instance().countClick;
    if (openCount > 0) {
        --openCount;
        if (Object().name == levelStartDialog) OpenDialogs::mapClicks = 0;
    }
    if (openCount == 0) TellWorldMap(MapDrag::Free);
    onExit();
}
