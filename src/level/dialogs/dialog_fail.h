#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

class Label;

// The end of a lost level. A player whom the bosses keep beating is offered a way past.
class DialogFail : public Singleton<DialogFail> {
public:
    static void Describe(Schema<DialogFail>& schema);
    void OnEnable() override;

    void ShowDialog();

private:
    Ref<Label> levelText;
    Ref<SceneObject> buttonClearLevel;
    Sound starFX;
};
