#pragma once

#include "engine/scene/singleton.h"

class Label;

// The gold for beating a boss, which shrinks with each win over it.
class DialogGift : public Singleton<DialogGift> {
public:
    static void Describe(Schema<DialogGift>& schema);

    void ShowContent(int level);
    void ButtonClaim();

private:
    Ref<Label> textCoins;
    int sumCoins = 0;
};
