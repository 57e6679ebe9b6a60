#include "engine/scene/schema.h"
