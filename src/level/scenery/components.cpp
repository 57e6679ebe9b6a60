/*
 * Names the scenery component types as template arguments of three constants, which no code here
 * refers to: constructing them is all they do.
 */
#include "engine/scene/schema.h"
#include "level/scenery/backdrop.h"
#include "level/scenery/backgrounds.h"
#include "level/scenery/patchwork.h"
#include "level/scenery/scenery.h"
#include "level/scenery/trimmings.h"

const Components<Scenery, Backdrop, FootShade, Motes, Patchwork, FalseGround, TerrainStrip> scenery;
const Components<ResolutionScale, ManagerTerrain, SpawnBackground> backgrounds;
const Components<CameraMove, DistanceManager, ParticleManager> trimmings;
