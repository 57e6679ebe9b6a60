#pragma once

#include "engine/scene/singleton.h"

class Label;

// The pop-ups that say why no match can start.

class DialogInternet : public Singleton<DialogInternet> {};

// Holds the ticket packs.
class DialogBuyTicketArena : public Singleton<DialogBuyTicketArena> {};

// The season is about to end.
class DialogPauseRank : public Singleton<DialogPauseRank> {
public:
    static void Describe(Schema<DialogPauseRank>& schema);

    void OnFrame() override;

private:
    Ref<Label> TxtPauseRank;
};
