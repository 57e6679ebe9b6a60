/*
 * Picks the story levels and leads a hero through one. The constructor loads the level and chooses
 * the stops; each step then puts the hero at the current stop and runs one frame.
 */
#include "bench/game/tour.h"

#include "engine/device/device.h"
#include "kit/health/health.h"
#include "level/layout/level_builder.h"
#include "level/layout/level_library.h"

namespace {

constexpr float stopsApart = 6;

}  // namespace

std::vector<std::string> StoryLevels() {
    auto names = LevelLibrary(Device::ResourceFolder() / "levels").LevelNames();
    std::erase_if(names, [](const std::string& name) { return !name.starts_with("Level "); });
    return names;
}

Tour::Tour(Game game, const std::string& level, int framesAtEachStop)
    : game(game.Load(level)), framesAtEachStop(framesAtEachStop) {
    game.Hero().Get<Health>().invulnerable = true;
    for (const PlacedThing* thing : LevelBuilder::Instance().Layout().Placed("SoX!")) {
        // Things at 0, 4, 6, 11 and 13 give stops at 0, 6 and 13.
        if (stops.empty() || thing->position.x >= stops.back().x + stopsApart)
            stops.push_back(thing->position + Vec2(0, 1));
    }
    game.TakeFrameMilliseconds();
}

bool Tour::GoOn() {
    // With ten frames a stop, frames 0 to 9 belong to stop 0.
    const std::size_t stop = frame++ / framesAtEachStop;
    if (stop >= stops.size()) return false;
    game.Place(stops[stop]).Frames(1);
    return true;
}
