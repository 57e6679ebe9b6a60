#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// The story that is told over level 1, in two pages. Its first child holds all that is seen.
class IntroDialog : public Component {
public:
    static void Describe(Schema<IntroDialog>& schema);

    void ButtonNextStory();
    void ButtonSkips();

    void OnStart() override;

private:
    Routine ShowFirstPage();
    void AutoDisableIntro();

    Ref<SceneObject> Story1, Story2, ButtonNext;
};

// Brings the story into a scene. The levels share one scene file, so it names the one that it is meant for.
class IntroDialogInstance : public Component {
public:
    static void Describe(Schema<IntroDialogInstance>& schema);

    void OnCreate() override;

private:
    Template tutsPrefabs;
    Ref<SceneObject> root;
    Vec2 positionInstance{};
    std::string onlyInScene;
};
