#pragma once

#include "engine/scene/singleton.h"

class Label;

// The notice that the servers are under maintenance.
class DialogMaintain : public Singleton<DialogMaintain> {
public:
    static void Describe(Schema<DialogMaintain>& schema);
    void OnStart() override { RunOnScene(Fill()); }

    void ButtonViewDetails();

private:
    Routine Fill();

    Ref<Label> content1;
};

// The offer of a newer build.
class DialogUpdate : public Singleton<DialogUpdate> {
public:
    // The player has declined in this run.
    static inline bool& isFirstTime = GameWide(false);

    static void Describe(Schema<DialogUpdate>& schema);
    void OnStart() override { RunOnScene(Fill()); }

    void ButtonUpdate();
    void ButtonNo() { isFirstTime = true; }

private:
    Routine Fill();

    Ref<Label> versionText;
    Ref<Label> content1;
    Ref<SceneObject> buttonNo;
};

// Opens in place of an arena that needs a newer build.
class DialogUpdateArena : public Singleton<DialogUpdateArena> {
public:
    static constexpr int verisonArenaLocal = 1;

    static void Describe(Schema<DialogUpdateArena>& schema);
    // The server asks for a newer arena than this build's.
    static bool IsNeeded();

    void ButtonUpdate();
};
