#pragma once

#include <string>

// The rows of the game's tables. Ids count from 1, and the row of id N stands at index N - 1.

constexpr int starterHero = 1;
constexpr int arenaHero = 8;  // sold for arena coins only
constexpr int maxHeroLevel = 10;

// A row of the hero table, a row of the upgrade table, or the two merged with what the player owns.
struct CharacterDetail {
    int IdHero = 0;
    int IdSkill = 0;
    std::string Name;
    std::string NameExtends;
    int PriceGold = 0;
    int PriceGoldArena = 0;
    int IsUnlock = 0;
    std::string NameSkill;
    // The hero level that an upgrade row describes.
    int LevelSkill = 0;
    int LevelHero = 0;
    int Hp = 0;
    int Damage = 0;
    int Speed = 0;
    // What the upgrade costs in material, and in gold for one who has no material at all.
    int MeterialUpdate = 0;
    int GoldUpdate = 0;
    std::string DesSkill;
};

// What the save knows of one hero.
struct HeroUse {
    bool operator==(const HeroUse&) const = default;

    int Id = 0;
    int Level = 0;
    int Unlock = 0;
};

struct Booster {
    int Id = 0;
    std::string Name;
    int Damage = 0;
    // The prices and the sizes of its three packs.
    int GoldBuy1 = 0, GoldBuy2 = 0, GoldBuy3 = 0;
    int Value1 = 0, Value2 = 0, Value3 = 0;
    // The stock that comes with its unlock.
    int ValueDefault = 0;
    int CollDown = 0;
    float Spped = 0;
    float Timer = 0;
    int LevelUnlock = 0;
    std::string Info;
};

struct MissionDaily {
    // The slot that offers it, and the kind of mission that the slot then stores.
    int IdType = 0;
    int IdName = 0;
    // The count to reach.
    int Rate = 0;
    // The bounds of its gold reward.
    int Random1 = 0, Random2 = 0;
    std::string Title;
};

// The prize wheel's segments at one profile level. A booster segment holds a booster id, the others amounts.
struct SpinDetail {
    int Level = 0;
    int Value1_Gold = 0;
    int Value2_Ticket = 0;
    int Value3_Booster = 0;
    int Value4_Free = 0;
    int Value5_Gold = 0;
    int Value6_Metarial_Hero = 0;
    int Value7_Booster = 0;
    int Value8_Booster = 0;
};

// What one tier of the arena's ranking wins at the end of a season.
struct Reward {
    int Id = 0;
    int Gold = 0;
    int CoinArena = 0;
    int TicketArena = 0;
    // The places that the tier covers.
    std::string Des;
};

// One row of the season ranking.
struct Rank {
    std::string Id;
    std::string IdArena;
    int Ranking = 0;
    double Point = 0;
    std::string IdScore;
    std::string NamePlayer;
    std::string IdAvatar;
};

enum class TypeReward {
    Gold,
    TicketArena,
    TicketSpin,
    Booster1,
    Booster2,
    Booster3,
    Booster4,
    Booster5,
    Booster6,
    Booster7,
    Booster8,
    MetarialHero,
    MetarialPet,
};

struct RewardClaim {
    TypeReward Type = TypeReward::Gold;
    int Value = 0;
};

namespace ItemClass {

// A hero on sale in the shop, as the shop file spells it.
struct CharacterItem {
    std::string ID;
    std::string Name;
    std::string NameExtends;
    std::string Icon;
    std::string IconSkill;
    std::string DesSkill;
    std::string TypeMoney;
    std::string Price;
};

}  // namespace ItemClass
