#pragma once

#include <optional>
#include <vector>

#include "engine/geometry.h"
#include "kit/paths/path.h"

// A level as the pilot sees it at one moment: plain values, from which the next seconds can be foreseen.

// A box and where it is going: along a path for certain, or else on as it moves now for a short while.
struct Track {
    Rect box;
    const Path* path = nullptr;
    float pathSeconds = 0;
    bool waits = false;  // on its path, for the hero to step on
    Vec2 velocity{};

    bool Moves() const { return path || velocity != Vec2{}; }
    Rect At(float seconds) const { return path && !waits ? OnPath(seconds) : Guessed(seconds); }
    Rect OnPath(float seconds) const;
    Rect Guessed(float seconds) const;
    // Everywhere it can get to.
    Rect Range() const;
};

struct Solid {
    Track track;
    int id = 0;
    bool oneWay = false;
    bool fickle = false;  // it may give way, so it is no place to stop
    bool breakable = false;
    bool absent = false;  // it has given way for now
};

struct Zone {
    enum class Kind { Deadly, Harmful, Spring, Door, FlyStart, FlyEnd, NoJump, Exit };

    Kind kind;
    Track track;
    float height = 0;    // to which a spring throws
    Vec2 destination{};  // of a door
};

struct Course {
    Rect bounds;
    float step = 0;  // the seconds in a frame, which slow motion shortens
    std::vector<Solid> solids;
    std::vector<Zone> zones;
    std::vector<Track> monsters;  // which would catch a sword

    // Whether a sword thrown from there, to that side, gets to the target.
    bool HasShot(Vec2 from, float side, const Rect& target) const;
};

// Something that has to be done on the way through a level.
struct Errand {
    enum class Kind { Touch, Hit, Leave };

    Kind kind;
    Track target;
};
