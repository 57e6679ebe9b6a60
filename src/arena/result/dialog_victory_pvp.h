#pragma once

#include <array>

#include "arena/network/room_member.h"
#include "arena/result/rating.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Image;
class Label;
class PlayerOverviewUI;

// One player's row of the result.
class PlayerInfoWinLose : public Component {
public:
    static void Describe(Schema<PlayerInfoWinLose>& schema);

    // The name and the avatar are those of the player's entry, if there is one.
    void SetValue(const PlayerOverviewUI* entry, MatchResult::Points points);
    void SendPlayAgain();

private:
    Ref<Label> textName, textPoint, textToast;
    Ref<Image> Avatar;
    Ref<SceneObject> toastPlayAgain, coinsPVP;
};

// The result of a match, won or lost, with the way home and the offer of a rematch.
class DialogVictoryPVP : public Singleton<DialogVictoryPVP>, RoomMember {
public:
    static void Describe(Schema<DialogVictoryPVP>& schema);

    void SpawnPlayerInfo(const MatchResult& result);
    void ButtonConfirm();
    void ButtonReplay();

    void OnStart() override;
    void OnFrame() override;

private:
    void ShowWishes();
    void SendPlayAgain(int actor);
    void LoadScene();
    void OnRemoteCall(const wire::RemoteCall& call, int sender) override;

    Template PlayerOverviewEntryPrefab;
    Ref<SceneObject> ButtonHome, IconLoading, buttonReplay, titleWin, titleFail;
    // These three hold the local player, then the opponent.
    std::array<Ref<SceneObject>, 2> listPosPlayer;
    std::array<Ref<PlayerInfoWinLose>, 2> rows;
    std::array<bool, 2> wantsRematch{};
};
