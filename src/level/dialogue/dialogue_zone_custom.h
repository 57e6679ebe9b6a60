#pragma once

#include "kit/zones/button_activated.h"

// A sign or a speaker: its lines appear one after another in a box above it.
class DialogueZoneCustom : public ButtonActivated {
public:
    static void Describe(Schema<DialogueZoneCustom>& schema);

    void TriggerButtonAction() override;

    void OnEnable() override { currentIndex = 0; }

private:
    bool CanShowPrompt() const override { return activable && !dialogueBox; }
    void StartDialogue();
    void OpenBox();
    void ShowLine(const std::string& line) const;
    Routine PlayNextDialogue();
    Routine EndDialogue();

    std::vector<std::string> Dialogue;
    Color TextBackgroundColor = Color::FromHex(0x000000);
    Color TextColor;
    bool ArrowVisible = true;
    int TextSize = 20;  // 0 keeps the box's own
    float DistanceFromTop = 0;
    Seconds FadeDuration = 0.2s;
    Seconds TransitionTime = 0.2s;
    bool CanMoveWhileTalking = true;
    // Otherwise each line stays for the message duration.
    bool ButtonHandled = true;
    Seconds MessageDuration = 3s;
    bool ActivableMoreThanOnce = true;
    Seconds InactiveTime = 2s;

    Ref<SceneObject> dialogueBox;
    Task nextLine;
    std::size_t currentIndex = 0;
    bool activable = true;
};
