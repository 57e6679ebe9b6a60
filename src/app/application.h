#pragma once

#include <optional>

#include "engine/engine.h"
#include "online/services.h"

// What resources/configuration.json says, and where the game's files lie: beside the program.
struct Installation {
    // Throws a DataError that names the file and the key.
    static Installation Find();

    std::filesystem::path resources, baked;
    Platform platform = Platform::Phone;
    online::Configuration online;
};

// The whole game for one launch, with or without a window: the engine and the services around it.
class Application {
public:
    // The installation supplies the engine's folders and platform. Without a server, none answers.
    Application(const Installation& installation, EngineSetup setup,
                std::optional<online::ServerAddress> server);
    ~Application();

    void Frame();

    Engine engine;
    online::Services services;
};
