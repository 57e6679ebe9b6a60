#pragma once

#include "core/auto_singleton.h"
#include "engine/scene/signal.h"

enum class MapDrag { Locked, Free };

// Where the world map hears of pop-ups, and the hero shop's rows of its dialogs.
class DelegateManager : public AutoSingleton<DelegateManager> {
public:
    static inline auto& dlgHandleLevelMap = GameWide<Signal<MapDrag>>();
    // With the hero's id.
    static inline auto& dlgBuyCharacterSuccessed = GameWide<Signal<int>>();
    static inline auto& dlgEquippedCharacterSuccessed = GameWide<Signal<int>>();

    // Raised on Instance(), which puts a hub in the scene that has none.
    void HandleLevelMap(MapDrag state) const { dlgHandleLevelMap.Raise(state); }
    void BuyCharacterSuccessed(int heroId) const { dlgBuyCharacterSuccessed.Raise(heroId); }
    void EquippedCharacterSuccessed(int heroId) const { dlgEquippedCharacterSuccessed.Raise(heroId); }
};
