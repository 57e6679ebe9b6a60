/*
 * Lets a player's touch work a boss door once: the way in raises an event, the way out clears a
 * flag.
 */
#include "arena/match/magic_door_pvp.h"

#include "engine/physics/collider.h"
#include "engine/scene/schema.h"
#include "level/flow/game_events.h"
#include "level/flow/game_manager_custom.h"

void Read(const Data& data, MagicDoorPVP::MagicDoorInOut& way) {
    // The names must keep the enum's order, since the choice is cast to it.
    way = MagicDoorPVP::MagicDoorInOut(ReadChoice(data, {"MagicDoorIn", "MagicDoorOut"}));
}

void MagicDoorPVP::Describe(Schema<MagicDoorPVP>& schema) {
    schema.Field("magicDoor", &MagicDoorPVP::magicDoor).Field("onEnter", &MagicDoorPVP::onEnter);
}

void MagicDoorPVP::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    onEnter();
    Object().SetActive(false);
    if (magicDoor == MagicDoorInOut::MagicDoorIn) {
        // GameManagerPVP answers by setting isDeadByBoss, unless the match is decided.
        Raise(GameCustomEvent{GameCustomEventTypes::HitBossPVP});
    } else {
        GameManagerCustom::isDeadByBoss = false;
    }
}
