#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/render/sprite.h"

class Data;

enum class TypeRward { Gold, Ticket, Booster, MeterialPet, MeteriallHero, NumSpin };

// Something won at the wheel or by a mission.
struct Prize {
    // The wheel's table has one number for each segment: an amount, or which booster.
    static Prize FromTable(TypeRward type, int value);

    Sprite Icon() const;
    std::string Name() const;
    // Adds it to the profile, saves, and has the scene's counters follow.
    void Pay(int multiplier = 1) const;

    // As it is stored until it is given.
    std::string ToText() const;
    static std::optional<Prize> FromText(std::string_view text);

    TypeRward type = TypeRward::Gold;
    int count = 0;
    int boosterId = 0;
};

void Read(const Data& data, TypeRward& type);
