#pragma once

#include <string>

class Data;

namespace wire {

// What a build of the game shares with its score board: 64 hexadecimal digits each. Never log them.
struct Keys {
    static Keys From(const Data& data);

    // The keys that the repository ships with. Everybody knows them, so they protect nothing.
    bool ForDevelopment() const;

    std::string application;
    std::string secret;
};

}  // namespace wire
