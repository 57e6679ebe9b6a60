#pragma once

#include "engine/scene/layer.h"

// What a level's colliders are.
namespace Layers {

inline const Layer ground{"Ground"};  // terrain, crates and whatever else is solid from every side
inline const Layer oneWay{"OneWay"};  // solid from above only
inline const Layer bounds{"Bounds"};  // unseen walls, for characters alone
inline const Layer player{"Player"};
inline const Layer enemies{"Enemies"};
inline const Layer items{"Items"};
inline const Layer swords{"Swords"};
inline const Layer enemyShots{"EnemyShots"};

}  // namespace Layers
