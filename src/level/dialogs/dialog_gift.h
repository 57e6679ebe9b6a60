#pragma once

#include "engine/scene/singleton.h"

class Label;

// The gold for beating a boss, which shrinks with each win over it.
class DialogGift : public Singleton<DialogGift> {
public:
    static void Describe(Schema<DialogGift>& schema);

    // Stored the moment the boss falls, and shown when the level ends.
    void Award(int level);
    void ShowContent();
    void ButtonClaim();

private:
    Ref<Label> textCoins;
    int sumCoins = 0;
};
