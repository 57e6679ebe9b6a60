#pragma once

#include "engine/scene/singleton.h"

// Instance() gives the T in use: the one known, else the first in the scene, else a new one on an object
// named after it, "TContainer". That is how all of the engine's singletons are found.
template <class T>
using AutoSingleton = Singleton<T>;
