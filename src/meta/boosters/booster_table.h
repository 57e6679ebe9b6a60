#pragma once

#include "core/data/connect_data.h"
#include "engine/render/sprite.h"

// Null for 0, which stands for no booster, and for an id that the table lacks.
inline const Booster* FindBooster(int id) {
    const std::vector<Booster>& table = UtilsLocal::Cn->TblBoosters;
    return id >= 1 && id <= std::ssize(table) ? &table[id - 1] : nullptr;
}

inline Sprite BoosterPicture(int id) { return Sprite::Find(Numbered("booster", id)); }
