#pragma once

#include "core/dialogs/open_dialogs.h"
#include "engine/audio/audio.h"
#include "engine/scene/action.h"

// Makes its object a pop-up: hidden at first, it springs open over a dimmed backdrop and closes at once.
class DialogManager : public Singleton<DialogManager> {
public:
    static void Describe(Schema<DialogManager>& schema);

    // The backdrop, and the panel that scales in.
    Ref<SceneObject> shadown;
    Ref<SceneObject> root;
    Seconds delay = 0.5s;
    // The back key closes it.
    bool isEscape = true;
    // Nothing closes it meanwhile.
    bool isHeldOpen = false;
    Sound sound = "Popup";
    // However it is closed: by a button, by the back key or by code.
    Action onExit;

    void ShowDialog();
    void ExitDialog();
    bool IsOpen() const { return isOpen && Object().IsActiveSelf(); }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    // Before the controllers that may open it at the scene's start.
    int StartOrder() const override { return -10; }

private:
    void Switch(bool on);
    // Under another pop-up it keeps its ribbon and close button out of sight, so that one of each shows.
    static void FrameTheTopOne();
    void Cover(bool covered);

    bool isOpen = false;
    std::vector<Ref<SceneObject>> hiddenUnderneath;
};

// Open and close the pop-up that a dialog's own component stands on.
inline void ShowDialogOf(const Component& dialog) { dialog.Get<DialogManager>().ShowDialog(); }
inline void ExitDialogOf(const Component& dialog) { dialog.Get<DialogManager>().ExitDialog(); }
