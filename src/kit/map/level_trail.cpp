/*
 * Spawns one marker per stop as a child of the trail, numbered upwards from first: with first at
 * 4, three stops get 4, 5 and 6.
 */
#include "kit/map/level_trail.h"

#include "engine/scene/schema.h"

void LevelTrail::Describe(Schema<LevelTrail>& schema) {
    schema.Field("first", &LevelTrail::first)
        .Required("stops", &LevelTrail::stops)
        .Required("marker", &LevelTrail::marker)
        .Field("lastMarker", &LevelTrail::lastMarker);
}

void LevelTrail::OnCreate() {
    for (int number = first; const Vec2& stop : stops) {
        // Compared by address, so an earlier stop at the same coordinates still gets the plain
        // marker.
        const Template& kind = lastMarker && &stop == &stops.back() ? lastMarker : marker;
        Spawn(kind,
              {.position = stop, .parent = &Object(), .overrides = Data::Object({{"$number", number++}})});
    }
}
