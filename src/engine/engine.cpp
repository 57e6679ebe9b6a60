/*
 * Builds the systems of one launch, runs them in a fixed order each frame, and ends the launch
 * with a last save. The launch guard is the engine's first member, so game-wide state is reset
 * before any system is built and again after the last one is gone. A flag that is up during a
 * frame tells Quit whether that frame was finished.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/game_wide.h"
#include "engine/input/input_queue.h"
#include "engine/physics/physics_world.h"
#include "engine/random.h"
#include "engine/scene/events.h"
#include "engine/scene/routines.h"
#include "engine/scene/scene_director.h"
#include "engine/scene/stage.h"
#include "engine/scene/template_library.h"
#include "engine/storage/save_file.h"
#include "engine/time.h"
#include "engine/tween/tweens.h"
#include "engine/ui/touch_router.h"

namespace {

Engine* current = nullptr;

}  // namespace

Engine::Launch::Launch(Engine& engine) {
    // Throwing here leaves the running game alone: this guard was never completed, so its
    // destructor does not run and clear `current`.
    if (current) throw std::logic_error("One game is already running in this process");
    current = &engine;
    ResetGameWideState();
}

Engine::Launch::~Launch() {
    ResetGameWideState();
    current = nullptr;
}

Engine::Engine(EngineSetup given)
    : setup(std::move(given)),
      saveFile(std::make_unique<SaveFile>(setup.device.dataFolder)),
      input(std::make_unique<InputQueue>()),
      touches(std::make_unique<TouchRouter>()),
      templates(std::make_unique<TemplateLibrary>(setup.resources)),
      director(std::make_unique<SceneDirector>(setup.resources)),
      routines(std::make_unique<Routines>()),
      tweens(std::make_unique<Tweens>()),
      physics(std::make_unique<PhysicsWorld>()),
      mixer(std::make_unique<Mixer>(setup.baked / "sound", setup.audio)),
      stage(std::make_unique<Stage>()) {
    Random::Seed(setup.seed);
}

Engine::~Engine() = default;

Engine& Engine::Current() {
    if (!current) throw std::logic_error("No game is running");
    return *current;
}

void Engine::Frame(const std::function<void()>& takeAnswers) {
    // Stays true when something below throws, which is how Quit knows of a half-done frame.
    inFrame = true;
    Time::Advance();
    input->BeginFrame();
    director->SwitchIfAsked();
    stage->StartNewcomers();
    takeAnswers();

    touches->Frame();
    stage->Frame();
    routines->Frame();
    tweens->Frame();
    // Once more, for objects made since the first call, so that they too are started before the
    // physics step.
    stage->StartNewcomers();
    physics->Step();
    stage->LateFrame();

    stage->RemoveDestroyed();
    mixer->EndFrame();
    // Last, so that the save takes in what the whole frame did.
    saveFile->Commit();
    inFrame = false;
}

void Engine::Quit() {
    // The exchange marks the game as ended even when the rest is skipped, so a second call does
    // nothing either.
    if (std::exchange(hasQuit, true) || inFrame) return;
    Raise(GameQuitting{});
    // Objects may still store something as they are taken down, so the commit comes after.
    stage->Clear(Stage::Keep::Nothing);
    saveFile->Commit(SaveFile::Retry::Now);
}
