#include "services/content/manager_level_json.h"

#include "base/log.h"
#include "base/text.h"
#include "engine/device/device.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "services/content/monster_file.h"
#include "services/content/monster_id.h"

namespace {
constexpr size_t fewestMonsters = 4;
}

void ManagerLevelJson::Describe(Schema<ManagerLevelJson>& schema) {
    schema.Field("level", &ManagerLevelJson::level).Handler("CreateFile", &ManagerLevelJson::CreateFile);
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

std::string ManagerLevelJson::LoadData() {
    ListMonsters file;
    for (const SceneObject* enemy : FindTagged("Enemies")) {
        const auto* kind = enemy->Find<MonsterID>();
        if (kind)
            file.listmonsters.push_back(
                {kind->ID, enemy->Position().x, enemy->Position().y, enemy->WorldDepth()});
    }
    return file.Json();
}

void ManagerLevelJson::CreateFile() {
    const auto file = std::filesystem::path("Assets") / ListMonsters::fileName;
    if (!ReplaceFile(file, LoadData())) Log::Error("{} cannot be written", file.string());
}
