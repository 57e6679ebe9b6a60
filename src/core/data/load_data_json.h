/*
 * Shares one list of the shop's heroes game-wide, empty until a component of this type has been
 * created.
 */
#pragma once

#include <vector>

#include "core/data/records.h"
#include "engine/game_wide.h"
#include "engine/scene/component.h"

// Reads the hero shop's file.
class LoadDataJson : public Component {
public:
    static inline auto& instance = GameWide<Ref<LoadDataJson>>();
    static inline auto& characterShopList = GameWide<std::vector<ItemClass::CharacterItem>>();

    void OnCreate() override;
};
