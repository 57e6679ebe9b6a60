#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Label;
class ScrollList;

namespace wire {
struct Score;
}

// The game services' leaderboard: who has come farthest in the story.
class DialogLeaderboard : public Singleton<DialogLeaderboard> {
public:
    static void Describe(Schema<DialogLeaderboard>& schema);

    void Open();

private:
    void ShowList(const std::vector<wire::Score>& scores);
    void ShowOwn(const wire::Score& score);
    void AddRow(const wire::Score& score, SceneObject& parent) const;

    Template row;
    Ref<ScrollList> list;
    // Holds the player's own row, which may lie far down the list.
    Ref<SceneObject> ownPlace;
    Ref<Label> textStatus;
};
