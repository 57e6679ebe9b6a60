#pragma once

#include <array>
#include <cstdint>
#include <string>

// The player's progress. Screens change it in place and then ask the data store to save it.
struct MyProfile {
    static constexpr int boosterKinds = 9;

    // How many boosters of that id, 1 to 9, the player owns.
    int& NumBooster(int id) { return boosters.at(id - 1); }
    int NumBooster(int id) const { return boosters.at(id - 1); }

    // The highest level opened: one above the last level won.
    int Level = 0;
    int Star = 0;
    int Gold = 0;
    int FreeRound = 0;
    int MaterialUpdateHero = 0;
    std::array<int, boosterKinds> boosters{};
    // The booster to take into the arena, 0 for none. It is not stored.
    int BoosterSelect = 0;

    // The selected hero and its stats at its present level.
    int HeroSelect = 0;
    int Hp = 0;
    int Damage = 0;
    float Speed = 0;

    std::string NameArena;
    std::string IdArena;
    int IdAvatarArena = 0;
    // As loaded at launch: arena coins are earned and spent in the stored setting itself.
    int GoldArena = 0;
    int PointArena = 0;
    int TicketArena = 0;
    int MyRanking = 0;
    std::int64_t SeasonRankPlay = 0;
    std::int64_t SeasonRankCurrent = 0;
};
