#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

class Label;

// The dialog that sells the way past a boss.
class ButtonCompletelevel : public Singleton<ButtonCompletelevel> {
public:
    // This level was won with gold.
    static inline bool& useSkipLevel = GameWide(false);

    static void Describe(Schema<ButtonCompletelevel>& schema);
    void OnStart() override { useSkipLevel = false; }

    void ShowContent();
    void ButtonClaim();
    void ButtonX();

private:
    Ref<Label> textCoins;
    Sound winFX;
    int sumCoins = 0;
};
