#pragma once

#include "core/dialogs/open_dialogs.h"
#include "engine/scene/action.h"

class ScrollList;
enum class MapDrag;

// Runs the world map's start, and holds the map still while a pop-up is open.
class WorldMapManager : public Singleton<WorldMapManager> {
public:
    // On the map, story levels are named this and their number.
    static constexpr auto levelGroup = "Level";
    static constexpr int lastLevel = 175;

    static inline auto& listDialog = OpenDialogs::backKeyList;
    // A level was won, and the map has yet to offer the next.
    static inline bool& isWin = GameWide(false);

    static void Describe(Schema<WorldMapManager>& schema);

    bool IsHard(int level) const;
    void HandleLevelMap(MapDrag state);
    // Marks every level up to that one as completed.
    static void UnLockLevel(int last);
    static std::string GetLevelCurrent();

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    // After the pop-ups, and before the markers, which show what it unlocks.
    int StartOrder() const override { return -5; }

private:
    std::vector<int> listLevelhard;
    Ref<ScrollList> DraggableMap;
    Ref<SceneObject> buttonArenaTicket;
    Action boosterChecks;
};
