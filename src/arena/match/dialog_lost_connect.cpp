/*
 * Gives a player who lost the connection 20 seconds to return to the match. Open starts the wait
 * and OnFrame runs it down. It ends with the return to the room, with the match called off, or
 * with GiveUp, which takes the loss and leaves the room.
 */
#include "arena/match/dialog_lost_connect.h"

#include "arena/match/game_manager_pvp.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace {

constexpr auto timeToReturn = 20s;

}  // namespace

void DialogLostConnect::Describe(Schema<DialogLostConnect>& schema) {
    schema.Required("textReconnecting", &DialogLostConnect::textReconnecting).Needs<DialogManager>();
}

void DialogLostConnect::Open() {
    // Another drop during the wait neither winds the clock back nor shows the dialog twice.
    if (std::exchange(isLostConnect, true)) return;
    timeReconnect = timeToReturn;
    ShowDialogOf(*this);
}

void DialogLostConnect::OnFrame() {
    if (!isLostConnect) return;
    // The other player's clock does not stop for a pause on this side.
    timeReconnect -= Seconds(Time::step);
    textReconnecting->SetText(fmt::format("RECONNECTING...{:.0f}", std::max(timeReconnect.count(), 0.f)));
    if (timeReconnect <= 0s) GiveUp();
}

void DialogLostConnect::OnRejoinedRoom() {
    if (std::exchange(isLostConnect, false)) ExitDialogOf(*this);
}

void DialogLostConnect::OnRejoinFailed() {
    if (!isLostConnect) return;
    // A failed return costs the match only if the relay kept running; after a restart the match is
    // called off instead.
    if (!ArenaRooms().HasRelayRestarted()) return GiveUp();
    isLostConnect = false;
    ExitDialogOf(*this);
    GameManagerPVP::Instance().CallOff();
}

void DialogLostConnect::GiveUp() {
    ExitDialogOf(*this);
    GameManagerPVP::Instance().LoadWinLoseDialog(false);
    // A later return would only keep the other player from winning.
    ArenaRooms().LeaveRoom();
}
