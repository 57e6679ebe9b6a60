#pragma once

#include <string>
#include <vector>

// The file from which one level takes monsters besides its own.

struct Monster {
    bool operator==(const Monster&) const = default;

    // Its template is "Monsters/Monster" followed by this.
    int id = 0;
    float posX = 0;
    float posY = 0;
    float posZ = 0;
};

struct ListMonsters {
    static constexpr auto fileName = "Level1.txt";

    // Throws a DataError when any of it is unreadable.
    static ListMonsters Parse(std::string_view json);
    std::string Json() const;

    std::vector<Monster> listmonsters;
};
