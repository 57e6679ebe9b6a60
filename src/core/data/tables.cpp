/*
 * Turns parsed JSON into typed rows and checks the values on the way. Each table function that
 * takes a file hands ReadRows a lambda, which is called per element with a Row: the element's
 * cells and its number, counted from 1. Numbers are read as text first and then parsed, so 5 and
 * "5" give the same value. A bad cell ends the load by throwing, so no partial table is returned.
 * RequireUpgrades needs the hero and upgrade rows already built, and the daily missions come from
 * code, not from a file.
 */
#include "core/data/tables.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "base/data.h"
#include "base/text.h"

namespace {

// One element of a table, whose cells are read through their text form.
struct Row {
    std::string Text(std::string_view key) const { return cells[key].TextForm(); }

    int Int(std::string_view key) const {
        const auto value = ParseInt(Text(key));
        // Fail must not return: the next line reads the value without another test.
        if (!value) cells[key].Fail("expected a whole number");
        return *value;
    }

    // Goes through Int, so text that is no whole number fails there first. A price of 0 passes and
    // -1 fails.
    int Price(std::string_view key) const {
        const int price = Int(key);
        if (price < 0) cells[key].Fail("expected a price of 0 or more");
        return price;
    }

    float Float(std::string_view key) const {
        const auto value = ParseNumber(Text(key));
        if (!value) cells[key].Fail("expected a number");
        return static_cast<float>(*value);
    }

    // Rows are looked up by position, so an id must be its row's number.
    int Id(std::string_view key) const {
        // An id of 4 in the third row fails here: it would be looked up at index 3 while its row
        // stands at index 2.
        if (Int(key) != number)
            cells[key].Fail(fmt::format("expected {}, since rows stand in order", number));
        return number;
    }

    // Borrowed, not copied, so a Row must not outlive the file's data. It is meant for use inside
    // the read callback only.
    const Data& cells;
    int number;
};

// The row type is whatever the callback returns. The number is taken before the push, so the third
// element gets 3 and lands at index 2.
template <class Read>
auto ReadRows(const Data& file, std::string_view list, Read read) {
    std::vector<std::invoke_result_t<Read, Row>> rows;
    // A file without the list gives an empty table, not an error.
    if (const Data* elements = file.Find(list))
        for (const Data& cells : elements->Elements()) rows.push_back(read(Row{cells, int(rows.size()) + 1}));
    return rows;
}

}  // namespace

// C++ wants designated initializers in the order of the struct's fields, so a new field of Booster
// needs its line at the matching place here. The same holds for the other tables.
std::vector<Booster> Tables::Boosters(const Data& file) {
    return ReadRows(file, "data", [](Row row) {
        return Booster{.Id = row.Id("id"),
                       .Name = row.Text("name"),
                       .Damage = row.Int("damage"),
                       .GoldBuy1 = row.Price("gold_buy_1"),
                       .GoldBuy2 = row.Price("gold_buy_2"),
                       .GoldBuy3 = row.Price("gold_buy_3"),
                       .Value1 = row.Int("num_buy_1"),
                       .Value2 = row.Int("num_buy_2"),
                       .Value3 = row.Int("num_buy_3"),
                       .ValueDefault = row.Int("num_default"),
                       .CollDown = row.Int("cooldown"),
                       .Spped = row.Float("speed"),
                       .Timer = row.Float("time_booster"),
                       .LevelUnlock = row.Int("level_unlock"),
                       .Info = row.Text("info_booster")};
    });
}

std::vector<Reward> Tables::ArenaRewards(const Data& file) {
    return ReadRows(file, "data", [](Row row) {
        return Reward{.Id = row.Id("id"),
                      .Gold = row.Int("gold"),
                      .CoinArena = row.Int("coin_arena"),
                      .TicketArena = row.Int("ticket_arena"),
                      .Des = row.Text("des")};
    });
}

// Stats, hero level and ownership stay 0 here, since the hero file gives only identity, prices and
// description. The stats come from the upgrade rows.
std::vector<CharacterDetail> Tables::Heroes(const Data& file) {
    return ReadRows(file, "data", [](Row row) {
        return CharacterDetail{.IdHero = row.Id("id_hero"),
                               .IdSkill = row.Int("id_skill"),
                               .Name = row.Text("name"),
                               .NameExtends = row.Text("name_extend"),
                               .PriceGold = row.Price("price_gold"),
                               .PriceGoldArena = row.Price("price_gem_arena"),
                               .DesSkill = row.Text("des")};
    });
}

// No id is checked, because one skill has a row for each of its levels. A row is therefore found
// by its skill and level together, not by its position.
std::vector<CharacterDetail> Tables::Upgrades(const Data& file) {
    return ReadRows(file, "data", [](Row row) {
        return CharacterDetail{.IdSkill = row.Int("id_skill"),
                               .NameSkill = row.Text("skin_name"),
                               .LevelSkill = row.Int("level"),
                               .Hp = row.Int("hp"),
                               .Damage = row.Int("damage"),
                               .Speed = row.Int("speed"),
                               .MeterialUpdate = row.Price("update_material"),
                               .GoldUpdate = row.Price("update_gold"),
                               .DesSkill = row.Text("des")};
    });
}

// The level serves as the row's id, so levels must run 1, 2, 3 without a gap and level N stands at
// index N - 1.
std::vector<SpinDetail> Tables::Spins(const Data& file) {
    return ReadRows(file, "data", [](Row row) {
        return SpinDetail{.Level = row.Id("level"),
                          .Value1_Gold = row.Int("1.gold"),
                          .Value2_Ticket = row.Int("2.ticket"),
                          .Value3_Booster = row.Int("3.booster"),
                          .Value4_Free = row.Int("4.free"),
                          .Value5_Gold = row.Int("5.gold"),
                          .Value6_Metarial_Hero = row.Int("6.meterial_hero"),
                          .Value7_Booster = row.Int("7.booster"),
                          .Value8_Booster = row.Int("8.booster")};
    });
}

// Its list is named "character", not "data", and each cell is kept as text, the price included.
// Nothing is parsed or checked here beyond the presence of the keys.
std::vector<ItemClass::CharacterItem> Tables::ShopHeroes(const Data& file) {
    return ReadRows(file, "character", [](Row row) {
        return ItemClass::CharacterItem{.ID = row.Text("id"),
                                        .Name = row.Text("name"),
                                        .NameExtends = row.Text("nameextend"),
                                        .Icon = row.Text("icon"),
                                        .IconSkill = row.Text("iconskill"),
                                        .DesSkill = row.Text("desskill"),
                                        .TypeMoney = row.Text("typemoney"),
                                        .Price = row.Text("price")};
    });
}

// The rows and the file they were read from must be passed together: the rows are what is checked,
// the files serve to name the place in an error.
void Tables::RequireUpgrades(const std::vector<CharacterDetail>& heroes, const Data& heroFile,
                             const std::vector<CharacterDetail>& upgrades, const Data& upgradeFile) {
    std::map<int, std::set<int>> levelsOfSkill;
    for (const CharacterDetail& upgrade : upgrades) levelsOfSkill[upgrade.IdSkill].insert(upgrade.LevelSkill);
    for (size_t row = 0; row < heroes.size(); ++row) {
        // Hero rows keep the order of the file's elements, so the same index finds the cell to
        // blame.
        const Data& skill = heroFile["data"].Elements()[row]["id_skill"];
        const auto levels = levelsOfSkill.find(heroes[row].IdSkill);
        if (levels == levelsOfSkill.end()) skill.Fail("no upgrade row has this skill");
        // An upgrade leads from each level to the next, so none may be missing on the way to the last.
        for (int level = 1; level <= *levels->second.rbegin(); ++level) {
            // The set's last element is the skill's highest level. With levels 1, 2 and 4 the loop
            // stops at 3, while 1, 2 and 3 pass in whatever order the file lists them.
            if (!levels->second.contains(level)) {
                upgradeFile["data"].Fail(
                    fmt::format("skill {} has no row of level {}", heroes[row].IdSkill, level));
            }
        }
    }
}

// The values fill MissionDaily by position, so the columns must keep the order of its fields. A
// slot stores the kind it offers, so renumbering a kind would change what an existing save points
// to.
std::vector<MissionDaily> Tables::DailyMissions() {
    return {
        // slot, kind, count, least and most gold, title
        {0, 0, 2, 50, 150, "Win Normal Level"},  {0, 1, 1, 50, 150, "Win Boss Level"},
        {1, 2, 1, 50, 150, "Play Arena "},       {1, 3, 1, 50, 150, "Win Challenge"},
        {2, 4, 1, 50, 150, "Watch video"},       {2, 5, 1, 50, 150, "Spend 50 golds"},
        {3, 7, 5, 0, 0, "Complete 5 Misssions"}, {3, 6, 5, 0, 0, "Complete 5 Misssions"},
    };
}
