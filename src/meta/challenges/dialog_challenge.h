#pragma once

#include "engine/scene/singleton.h"

class Label;

// The challenge hub: the ways into the time challenge and the golem challenge, and their help texts.
class DialogChallenge : public Singleton<DialogChallenge> {
public:
    static void Describe(Schema<DialogChallenge>& schema);

    static constexpr auto timeChallengeMenu = "Challgenen Mode";

    // The time, the golem and the fox challenge.
    void LoadChallengeMode();
    void LoadBossMaterialMode();
    void LoadBossSpiritMode();

    void TextHelpChallenge();
    void TextHelpGoldem();
    void TextHelpFox();

    void OnEnable() override;

private:
    Ref<Label> textHelp, textTime, textBoss;
    Ref<SceneObject> iconLockTime, iconLockBoss;
};
