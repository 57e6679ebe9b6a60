#pragma once

#include "level/layout/placing.h"

// Sets the sections side by side, each one's entry at the height of the exit before it, and makes the
// layout's terrain and pits from them.
void JoinSections(std::vector<SectionUse>& uses, LevelLayout& layout);
