#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class ScrollList;

// The time challenges' own menu: pages of ten, opened by the stars won in the story.
class ChallengenMenu : public Singleton<ChallengenMenu> {
public:
    static void Describe(Schema<ChallengenMenu>& schema);
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

    static bool IsOpen(int level);
    // Counted from 0.
    int Page() const;

    void LoadLevelChallenge(int level);
    void ButtonBack();
    void UnLockLevel(int last);

private:
    Ref<ScrollList> Draggable;
    Template page, marker;
    std::vector<Ref<SceneObject>> pageDots;
};
