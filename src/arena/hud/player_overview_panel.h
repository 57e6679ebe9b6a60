#pragma once

#include <array>
#include <map>

#include "arena/network/room_member.h"
#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class BomItem;
class Image;
class ItemSkillPlayerInGame;
class Label;

// One player's entry at the top of a match: name, lives, boss and the items at work.
class PlayerOverviewUI : public Component {
public:
    static void Describe(Schema<PlayerOverviewUI>& schema);

    Ref<Label> textName;
    Ref<Image> Avatar;
    // The good effect, the bad effect, and the icon that this player throws.
    Ref<ItemSkillPlayerInGame> skillCoLoi, skillCoHai;
    Ref<BomItem> boom;
    // The rating that the player brought into the match.
    int pointPVP = 0;

    void SetValue(const wire::Player& player);
    void UpdateBars(const wire::Player& player);
    // For the slot on the right, which is the left one mirrored: turns the writing back.
    void Unmirror();
    void ShowBossBar();

private:
    Ref<Label> textHeath;
    Ref<Image> healthBar, healthBarBoss;
    Ref<SceneObject> bossRow;
};

// A hero's head on the race bar.
class HeroIconRace : public Component {
public:
    void SetIcon(int heroId);
};

// Shows both players' entries and heads, and keeps them up with what the players publish.
class PlayerOverviewPanel : public Singleton<PlayerOverviewPanel>, RoomMember {
public:
    static void Describe(Schema<PlayerOverviewPanel>& schema);

    // None for a player who was not in the room when the match began.
    PlayerOverviewUI* EntryOf(int actor) const;
    PlayerOverviewUI* Mine() const { return EntryOf(myID); }
    PlayerOverviewUI* Other() const { return EntryOf(otherID); }

    void OnStart() override;
    // Before the match can be decided.
    int StartOrder() const override { return -1; }

private:
    struct Shown {
        Ref<PlayerOverviewUI> entry;
        Ref<SceneObject> head;
    };

    void Add(const wire::Player& player);
    void OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties&) override;

    Template PlayerOverviewEntryPrefab, playerMiniMapPrefabs;
    Ref<SceneObject> miniMap;
    // The local player's place, then the opponent's.
    std::array<Ref<SceneObject>, 2> listPosPlayer;
    std::map<int, Shown> playerListEntries;
    int myID = 0, otherID = 0;
};
