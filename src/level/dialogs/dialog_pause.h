#pragma once

#include "engine/scene/singleton.h"

class Label;

// Opened and closed by the level controller's pause.
class DialogPause : public Singleton<DialogPause> {
public:
    static void Describe(Schema<DialogPause>& schema);
    void OnEnable() override;

private:
    Ref<Label> levelText;
};
