#pragma once

#include "core/stored_counter.h"
#include "engine/scene/singleton.h"

// The counter of arena tickets. It also hands out the first five, and two on each new day.
class ButtonTicketPVP : public Singleton<ButtonTicketPVP, StoredCounter> {
public:
    ButtonTicketPVP();
    static void Describe(Schema<ButtonTicketPVP>& schema);

    void UpdateTicketArena() { Refresh(); }

    void OnCreate() override { RunOnceTime(); }
    void OnStart() override;

private:
    static void RunOnceTime();
};

// A pack of tickets for gold.
class ItemTicketArena : public Component {
public:
    static void Describe(Schema<ItemTicketArena>& schema);

    void OnClickBuy();

    void OnStart() override;

private:
    Ref<Label> NumValueText, NumCointText;
    int numberTicket = 0, numberGold = 0;
};
