#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/device/device.h"

class AudioOutput;
class InputQueue;
class Mixer;
class PhysicsWorld;
class Routines;
class SaveFile;
class SceneDirector;
class Stage;
class TemplateLibrary;
class TouchRouter;
class Tweens;

// Everything that a launch takes from the world outside.
struct EngineSetup {
    std::filesystem::path resources;  // scenes, templates and tables
    std::filesystem::path baked;      // what the build made of the pictures and sounds
    std::uint64_t seed = 0;
    DeviceSetup device;
    std::shared_ptr<AudioOutput> audio;  // none is silence
};

// One launch of the game: it owns the engine's systems and runs them, frame by frame.
class Engine {
public:
    // Throws when the data folder is in use or a file is wrong.
    explicit Engine(EngineSetup setup);
    ~Engine();

    static Engine& Current();

    // One fixed step. The first one loads the first scene. `takeAnswers` runs once the scene has started, and
    // lets the world outside have its say.
    void Frame(const std::function<void()>& takeAnswers);
    // Tells the game that it ends, takes its objects down and saves. After a frame that threw, it does none
    // of this, so that the half of a frame is never stored.
    void Quit();

private:
    // Makes this the current engine, with fresh game-wide state, for as long as its systems live.
    struct Launch {
        explicit Launch(Engine& engine);
        ~Launch();
    } launch{*this};
    bool hasQuit = false, inFrame = false;

public:
    const EngineSetup setup;
    const std::unique_ptr<SaveFile> saveFile;
    const std::unique_ptr<InputQueue> input;
    const std::unique_ptr<TouchRouter> touches;
    const std::unique_ptr<TemplateLibrary> templates;
    const std::unique_ptr<SceneDirector> director;
    const std::unique_ptr<Routines> routines;
    const std::unique_ptr<Tweens> tweens;
    const std::unique_ptr<PhysicsWorld> physics;
    const std::unique_ptr<Mixer> mixer;
    // Last, so that its components can count on every other system until they are gone.
    const std::unique_ptr<Stage> stage;
};
