#include "services/content/manager_level_json.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "services/content/monster_file.h"

namespace {
constexpr size_t fewestMonsters = 4;
}

void ManagerLevelJson::Describe(Schema<ManagerLevelJson>& schema) {
    schema.Field("level", &ManagerLevelJson::level);
}

void ManagerLevelJson::OnStart() {
    if (level.empty() || level == Scenes::Name()) LoadGame();
}

void ManagerLevelJson::LoadGame() try {
    const auto text = ReadFile(Device::DataFolder() / ListMonsters::fileName);
    if (!Device::IsPhone() || !text) return;
    const auto monsters = ListMonsters::Parse(*text).listmonsters;
    Log::Debug("The monster file lists {}", monsters.size());
    if (monsters.size() < fewestMonsters) return;

    for (const auto& [id, x, y, z] : monsters)
        Spawn(fmt::format("Monsters/Monster{}", id), Vec2(x, y)).depth = z;
} catch (const DataError& error) {
    Log::Warning("{}", error.what());
}
