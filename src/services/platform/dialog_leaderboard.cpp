#include "services/platform/dialog_leaderboard.h"

#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_list.h"
#include "online/game_services.h"
#include "online/services.h"

namespace {

constexpr int rowsShown = 50;
constexpr int medals = 3;

online::GameServices& GameServices() { return online::Services::Current().gameServices; }

}  // namespace

void DialogLeaderboard::Describe(Schema<DialogLeaderboard>& schema) {
    schema.Required("row", &DialogLeaderboard::row)
        .Required("list", &DialogLeaderboard::list)
        .Required("ownPlace", &DialogLeaderboard::ownPlace)
        .Required("textStatus", &DialogLeaderboard::textStatus)
        .Needs<DialogManager>();
}

void DialogLeaderboard::Open() {
    if (Get<DialogManager>().IsOpen()) return;
    ShowDialogOf(*this);
    list->Content().DestroyChildren();
    textStatus->SetText("Loading...");
    GameServices().LoadTop(rowsShown, Guard([this](const online::Answer<std::vector<wire::Score>>& top) {
                               top ? ShowList(*top)
                                   : textStatus->SetText("Network error, please check again!");
                           }));
    GameServices().LoadOwnScore(Guard([this](const online::Answer<wire::Score>& own) {
        if (own) ShowOwn(*own);
    }));
}

void DialogLeaderboard::ShowList(const std::vector<wire::Score>& scores) {
    textStatus->SetText(scores.empty() ? "Nobody has set out yet." : "");
    list->Content().DestroyChildren();
    for (const wire::Score& score : std::span(scores).first(std::min<size_t>(scores.size(), rowsShown))) {
        AddRow(score, list->Content());
    }
    list->JumpTo(0);
}

void DialogLeaderboard::ShowOwn(const wire::Score& score) {
    ownPlace->DestroyChildren();
    AddRow(score, *ownPlace);
}

void DialogLeaderboard::AddRow(const wire::Score& score, SceneObject& parent) const {
    SceneObject& added = Spawn(row, parent);
    added.Child("Rank").Get<Label>().SetText(score.rank);
    added.Child("Name").Get<Label>().SetText(score.name);
    added.Child("Level").Get<Label>().SetText(fmt::format("Level {}", score.value));
    added.Child("Own").SetActive(score.user == GameServices().PlayerId());
    for (int place = 1; place <= medals; ++place) {
        added.Child(fmt::format("Medal{}", place)).SetActive(score.rank == place);
    }
}
