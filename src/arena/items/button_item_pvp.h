#pragma once

#include "arena/items/item_kind.h"
#include "arena/items/opponent_items.h"
#include "arena/network/room_member.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Image;
class Label;
class PlayerOverviewUI;

// The item button of a match, and what the items of both players do on this device.
//
// The remote calls run on both devices. Each names its user, so a handler first asks which side it is on,
// and what comes from the other side is first judged against what that player's item can really do.
class ButtonItemPVP : public Singleton<ButtonItemPVP>, RoomMember {
public:
    static void Describe(Schema<ButtonItemPVP>& schema);

    // The button is cooling down.
    static inline bool& isClicked = GameWide(false);

    void ButtonUseItem();
    void ButtonReJoin() { ArenaRooms().ReconnectAndRejoin(); }
    // A rematch may give more uses than the player owns: those cost nothing.
    static void SaveNumberBooster(int id, int uses);

    void OnCreate() override { isClicked = false; }
    void OnStart() override;

private:
    using Kind = TypeItemSkillPlayer;

    Routine AwaitStart();
    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) override;

    // Using one's own item.
    void Use();
    Routine CoolDown(Seconds length, int usesLeft);
    // It is lost on an opponent whom holy water protects.
    void ThrowCurse(void (*takeEffect)());
    static void SlowPotionSkill();
    static void PosionSKill();
    static void MiniPotionSkill(float strength);

    // The remote calls, handled in item_calls.cpp.
    void OnRemoteCall(const wire::RemoteCall& call, int sender) override;
    bool MayUse(int user, Kind used);
    bool MayFollow(int user, OpponentItems::Sequel sequel);
    bool TakeCurse(int user, OpponentItems::Sequel sequel, float barStep, Kind curse, const char* sound);
    void ThrowSkill(int user, int thrownKind, float damage);
    void SpeedPotionActive(int user);
    void HolyWater(int user);
    void GoodSkillProgressbar(int user);
    void SlowPotionActive(int user, float slow);
    void Posion(int user, float damage);
    void BadSkillProgressbar(int user);
    void RemendyPotion(int user);

    // What follows from them.
    Routine TakeHit(Kind thrown);
    void LockControls();
    Routine SufferPoison(float damage);
    void EndGoodEffect(int user);
    void EndBadEffect(PlayerOverviewUI& victim);
    PlayerOverviewUI& EntryOf(int user) const { return IsMe(user) ? *myUI : *opUI; }
    PlayerOverviewUI& VictimOf(int user) const { return IsMe(user) ? *opUI : *myUI; }

    Ref<Image> image, iconSkill;
    Ref<Label> textTimeCountDown, textNumberItem;
    Ref<SceneObject> notif;
    Template effectPosion1, effectPosion2;

    Kind kind = Kind::Null;
    Ref<PlayerOverviewUI> myUI, opUI;
    OpponentItems opponent;
    // How much of the next effect's bar drains in a frame.
    float timeCoolDown = 0;
    Task poison, stormLock;
};
