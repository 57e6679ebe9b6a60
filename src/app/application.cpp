/*
 * Reads the configuration beside the program, builds the engine and then the network services, and
 * drives both from one call per frame. The engine's frame calls back into the services, which are
 * polled with the fixed step. The engine is declared before the services, so it is constructed
 * first and destroyed last.
 */
#include "app/application.h"

#include "base/folders.h"
#include "base/log.h"
#include "engine/scene/reading.h"
#include "engine/scene/scenes.h"
#include "online/rooms.h"

namespace {

EngineSetup Completed(EngineSetup setup, const Installation& installation) {
    setup.resources = installation.resources;
    setup.baked = installation.baked;
    setup.device.platform = installation.platform;
    // Asks at the time of the call, because the engine takes this setup before the services are
    // constructed.
    setup.device.hasNetwork = [] { return online::Services::Current().HasNetwork(); };
    return setup;
}

}  // namespace

Installation Installation::Find() {
    const auto folder = ProgramFolder();
    const auto resources = std::filesystem::weakly_canonical(folder / "resources");
    const Data file = Data::Load(resources / "configuration.json");
    return {.resources = resources,
            .baked = folder / "baked",
            .platform = Platform(ReadChoice(file["platform"], {"phone", "desktop"})),
            .online = online::Configuration::From(file)};
}

Application::Application(const Installation& installation, EngineSetup setup,
                         std::optional<online::ServerAddress> server)
    : engine(Completed(std::move(setup), installation)),
      services(installation.online, Device::DataFolder(), Device::Id(), std::move(server)) {
    services.rooms.holdWhile = Scenes::IsChanging;
}

Application::~Application() {
    // The objects say their farewells while the services still stand.
    try {
        // An exception that left a destructor would end the program, so it is logged here instead.
        engine.Quit();
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

void Application::Frame() {
    engine.Frame([this] { services.Poll(Time::step); });
}
