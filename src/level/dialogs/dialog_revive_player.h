#pragma once

#include "engine/scene/singleton.h"

class Label;

// The offer after a death. It also performs every revive, however it was paid for.
class DialogRevivePlayer : public Singleton<DialogRevivePlayer> {
public:
    static constexpr int revivesPerLevel = 3;
    // From the start of a revive until the hero is back.
    static inline bool& isRetrive = GameWide(false);

    // Revives so far in this level.
    int numberDead = 0;

    static void Describe(Schema<DialogRevivePlayer>& schema);
    void OnStart() override { ResetDialog(); }
    void OnEnable() override { ShowPrice(); }

    virtual void ResetDialog();
    void ShowPrice();
    void ButtonShowVideo();
    virtual void ButtonReviveByGold();
    void RevivePlayer();
    void ButtonNo();
    void Delay();

protected:
    static bool NeedsRevive();
    static bool IsForTheWin();
    // The price of the next revive.
    int Gold = 100;

private:
    Ref<Label> textGold;
};
