/*
 * Opens and closes pop-ups and keeps the state they share: the stack of open ones, the list for
 * the back key and the count of open dialogs. ShowDialog enters a pop-up in these and ExitDialog
 * takes it out. Both then call FrameTheTopOne, which compares drawing order and leaves the ribbon
 * and close button to the topmost alone. On the world map, opening locks dragging, and it is freed
 * when the count is back at 0.
 */
#include "core/dialogs/dialog_manager.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/data/constants.h"
#include "core/events/delegate_manager.h"
#include "engine/render/canvas.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/tween/tween.h"

using OpenDialogs::backKeyList;

namespace {

constexpr auto levelStartDialog = "LevelDialog";
// What the frame of every pop-up puts on its panel, and only one of each may be seen.
constexpr std::array framing{"Ribbon", "Close"};

// Null for an object that is gone, has no dialog or is closed, so callers can walk the stack
// without cleaning it first.
DialogManager* OpenPopUp(const Ref<SceneObject>& object) {
    DialogManager* popUp = object ? object->Find<DialogManager>() : nullptr;
    return popUp && popUp->IsOpen() ? popUp : nullptr;
}

// Sums the canvases up the tree: order 5 on the object inside a canvas of order 10 gives 15.
int SortOrder(const SceneObject& object) {
    int order = 0;
    for (const SceneObject* at = &object; at; at = at->Parent())
        if (const auto* canvas = at->Find<Canvas>()) order += canvas->sortOrder;
    return order;
}

std::vector<const SceneObject*> LineageOf(const SceneObject& object) {
    std::vector<const SceneObject*> lineage;
    for (const SceneObject* at = &object; at; at = at->Parent()) lineage.insert(lineage.begin(), at);
    return lineage;
}

// As the renderer stacks them: by canvas, then the nearer, then the later in the tree. Pop-ups that share no
// ancestor are not told apart.
bool IsDrawnOver(const SceneObject& one, const SceneObject& other) {
    if (SortOrder(one) != SortOrder(other)) return SortOrder(one) > SortOrder(other);
    if (one.WorldDepth() != other.WorldDepth()) return one.WorldDepth() < other.WorldDepth();
    const auto mine = LineageOf(one), theirs = LineageOf(other);
    // Both lineages start at the root, so the first mismatch is where the two branches part, and
    // the element before it is their last shared ancestor.
    const auto [apart, theirsApart] = std::ranges::mismatch(mine, theirs);
    if (apart == mine.begin()) return false;
    // One lineage is the start of the other: a descendant is drawn over its ancestor.
    if (apart == mine.end() || theirsApart == theirs.end()) return theirsApart == theirs.end();
    const auto& siblings = (*std::prev(apart))->Children();
    return std::ranges::find(siblings, *apart) > std::ranges::find(siblings, *theirsApart);
}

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
    // The pop-up starts at nothing, from which ShowDialog grows it to full size.
    root->SetScale(0);
}

void DialogManager::OnStart() {
    // One that was inactive in its scene starts only now that it is being shown.
    if (!isOpen) Switch(false);
}

void DialogManager::OnDestroy() { std::erase(backKeyList, &Object()); }

// The one drawn over the others keeps its ribbon and close button; of two drawn alike, the later opened.
void DialogManager::FrameTheTopOne() {
    const auto& stacked = ManagerClickDialog::Instance().stacked;
    DialogManager* top = nullptr;
    for (const auto& each : stacked) {
        DialogManager* popUp = OpenPopUp(each);
        // A tie passes the top on to the later entry, which is why the stack must stay in order of
        // opening.
        if (popUp && (!top || !IsDrawnOver(top->Object(), popUp->Object()))) top = popUp;
    }
    for (const auto& each : stacked)
        if (DialogManager* popUp = OpenPopUp(each)) popUp->Cover(popUp != top);
}

void DialogManager::Cover(bool covered) {
    if (!covered) {
        // The list is emptied as it is read, so uncovering twice does nothing more. A part
        // destroyed in the meantime is skipped.
        for (const auto& hidden : std::exchange(hiddenUnderneath, {}))
            if (hidden) hidden->SetActive(true);
        return;
    }
    for (SceneObject* part : root->Children()) {
        // Only parts now active are noted. One that was already off is not switched on later, and
        // covering twice adds no second entry.
        if (part->IsActiveSelf() && std::ranges::find(framing, part->name) != framing.end()) {
            part->SetActive(false);
            hiddenUnderneath.emplace_back(*part);
        }
    }
}

void DialogManager::Switch(bool on) {
    isOpen = on;
    if (shadown) shadown->SetActive(on);
    Object().SetActive(on);
}

void DialogManager::ShowDialog() {
    // Must be read before Switch marks the dialog open, or a first showing would pass for a repeat
    // and never join the stack.
    const bool wasOpen = IsOpen();
    Switch(true);
    Audio::Play(sound);
    // Unscaled time lets it open even while the game's own time is stopped.
    Animate(*root, delay).ScaleTo(1).Eased(Ease::Spring).Unscaled();
    if (isEscape) backKeyList.emplace_back(Object());
    // Shown again, it keeps its place among the others.
    if (auto& stacked = ManagerClickDialog::Instance().stacked; !wasOpen) {
        std::erase(stacked, &Object());
        stacked.emplace_back(Object());
    }
    FrameTheTopOne();
    ++ManagerClickDialog::Instance().countClick;
    TellWorldMap(MapDrag::Locked);
}

void DialogManager::ExitDialog() {
    if (isHeldOpen) return;
    // An opening animation still under way would go on enlarging the panel after it is set to 0.
    StopTweens(*root);
    root->SetScale(0);
    Switch(false);
    if (const auto listed = std::find(backKeyList.begin(), backKeyList.end(), &Object());
        listed != backKeyList.end())
        backKeyList.erase(listed);

    std::erase(ManagerClickDialog::Instance().stacked, &Object());
    // It has left the stack, so FrameTheTopOne no longer reaches it and its hidden parts must be
    // given back here.
    Cover(false);
    FrameTheTopOne();

    int& openCount = ManagerClickDialog::Instance().countClick;
    // Keeps the count from going below 0 when a dialog is closed that was never shown.
    if (openCount > 0) {
        --openCount;
        if (Object().name == levelStartDialog) OpenDialogs::mapClicks = 0;
    }
    if (openCount == 0) TellWorldMap(MapDrag::Free);
    // Comes last, so that its handlers find the dialog closed and the count already lowered.
    onExit();
}
