#pragma once

#include "pilot/rehearsal.h"

class Character;
class Collider;

// Reads the running level into plain values. Nothing here changes the game.

Course SurveyCourse();
Track TrackOf(const Collider& collider);
HeroRules RulesOf(const Character& hero);
Double DoubleOf(const Character& hero);
