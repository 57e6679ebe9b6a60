/*
 * Names the scene components of the loading code as the types of one global object.
 */
#include "engine/scene/schema.h"
#include "level/loading/load_bg_music_by_season.h"
#include "level/loading/loading_scene_manager_custom.h"
#include "level/loading/loading_scene_random.h"

const Components<LoadBgMusicBySeason, LoadingSceneManagerCustom, LoadingSceneRandom> loading;
