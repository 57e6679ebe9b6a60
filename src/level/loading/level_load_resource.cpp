/*
 * Spawns the level template whose number is in the LEVELSELECT setting when the component starts.
 */
#include "level/loading/level_load_resource.h"

#include "core/data/keys.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"

void LevelLoadResource::OnStart() {
    Spawn(Numbered("LevelScene/Level", Settings::GetInt(UtilsLocal::LEVELSELECT)));
}
