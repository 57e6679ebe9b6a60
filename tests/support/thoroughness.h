#pragma once

#include <algorithm>
#include <cstdlib>

// How many times its usual number of cases a test that makes its own should try: QUILLBROOK_FUZZ, or 1.
inline int Thoroughness() {
    const char* factor = std::getenv("QUILLBROOK_FUZZ");
    return factor ? std::max(1, std::atoi(factor)) : 1;
}
