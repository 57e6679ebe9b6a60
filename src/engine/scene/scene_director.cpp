/*
 * Lists the scenes from index.json and swaps one for another on request. The Scenes functions
 * check a name or number and leave a request with the director; SwitchIfAsked carries it out
 * later, so the caller's scene stays until then. Names and aliases map to positions in one list,
 * which serve as build indices.
 */
#include "engine/scene/scene_director.h"

#include "base/log.h"
#include "engine/engine.h"
#include "engine/scene/builder.h"
#include "engine/scene/scenes.h"
#include "engine/scene/stage.h"
#include "engine/scene/template_library.h"

SceneDirector::SceneDirector(const std::filesystem::path& resources) {
    const auto folder = resources / "scenes";
    const Data index = Data::Load(folder / "index.json");
    index.AllowOnly({"scenes", "aliases", "layers"});

    for (const Data& entry : index["scenes"].Elements()) AddListed(entry, folder);
    // A request for scene 0 stands from the start, so the list must not be empty.
    if (scenes.empty()) index["scenes"].Fail("expected at least one scene");
    // Comes after the scenes, because an alias is looked up among the names known so far, earlier
    // aliases included.
    for (const Data& alias : index["aliases"].Members()) {
        const auto original = IndexOf(alias.Text());
        if (!original) alias.Fail("there is no such scene");
        indices[alias.Key()] = *original;
    }
    for (const Data& layer : index["layers"].Elements()) layers.insert(layer.Text());
}

void SceneDirector::AddListed(const Data& entry, const std::filesystem::path& folder) {
    if (entry.IsText()) return Add({entry.Text(), folder / (entry.Text() + ".json")});

    entry.AllowOnly({"name", "file", "count"});
    const auto file = folder / (entry["file"].Text() + ".json");
    const Data* count = entry.Find("count");
    if (!count) return Add({entry["name"].Text(), file});
    // The name "Level" with a count of 3 lists Level1 to Level3, all from one file and told apart
    // by $number; a count of 0 lists none.
    for (int number = 1; number <= count->Int(); ++number)
        Add({entry["name"].Text() + std::to_string(number), file, Data::Object({{"$number", number}})});
}

void SceneDirector::Add(Scene scene) {
    // The size before the push is the new scene's index. A repeated name leads to the later scene.
    indices[scene.name] = int(scenes.size());
    scenes.push_back(std::move(scene));
}

std::optional<int> SceneDirector::IndexOf(std::string_view name) const {
    const auto found = indices.find(name);
    return found == indices.end() ? std::nullopt : std::optional(found->second);
}

void SceneDirector::SwitchIfAsked() {
    if (!requested) return;
    // Cleared first, so that a request made while the new scene is built stays for the next call.
    const int next = *std::exchange(requested, std::nullopt);
    Engine& engine = Engine::Current();

    // Read and resolved before the stage is cleared: if this throws, the old scene still stands.
    Data file = Data::Load(scenes[next].file);
    file.Merge(scenes[next].overrides);
    file.Set("$scene", scenes[next].name);
    const Data scene = engine.templates->Resolve(file);
    scene.AllowOnly({"children"});

    engine.stage->Clear(Stage::Keep::Lasting);
    // Set between clearing and building, so what runs during Clear still sees the old scene as
    // current, and what runs during the build sees the new one.
    current = next;
    Builder builder;
    std::vector<SceneObject*> roots;
    if (const Data* children = scene.Find("children")) {
        for (const Data& root : children->Members()) roots.push_back(&builder.Add(root.Key(), root, nullptr));
    }
    builder.Finish();
    engine.stage->Open(roots);
}

namespace {

SceneDirector& Director() { return *Engine::Current().director; }

}  // namespace

void Scenes::Load(std::string_view name) {
    // Of several requests before the switch the last one counts, and asking for the current scene
    // loads it afresh.
    if (const auto index = BuildIndexOf(name)) return Director().Request(*index);
    Log::Error("There is no scene \"{}\"", name);
}

void Scenes::Load(int buildIndex) {
    if (buildIndex >= 0 && buildIndex < Count()) return Director().Request(buildIndex);
    Log::Error("There is no scene with the build index {}", buildIndex);
}

bool Scenes::IsChanging() { return Director().IsChanging(); }

const std::string& Scenes::Name() { return Director().List()[BuildIndex()].name; }

int Scenes::BuildIndex() { return Director().Current(); }

std::optional<int> Scenes::BuildIndexOf(std::string_view name) { return Director().IndexOf(name); }

std::string Scenes::NameAt(int buildIndex) {
    return buildIndex >= 0 && buildIndex < Count() ? Director().List()[buildIndex].name : "";
}

int Scenes::Count() { return int(Director().List().size()); }
