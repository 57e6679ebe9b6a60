/*
 * Keeps the player's progress in memory, joined with the game's JSON tables, and writes changes to
 * Settings. OnCreate loads the profile, then the tables, and MergeHeroes puts the stored levels
 * and unlocks into copies of the hero rows. Later changes are made in memory first, in MyItem,
 * TblHeroUse and the merged heroes, and then stored by one of the Save methods.
 */
#include "core/data/connect_data.h"

#include <fmt/format.h>

#include <ranges>

#include "core/data/owned_heroes.h"
#include "core/data/tables.h"
#include "core/events/relay.h"
#include "core/lasting.h"
#include "engine/device/device.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"

using namespace UtilsLocal;

namespace {

constexpr auto starterBoostersGiven = "UnlockBoosterUnique";
constexpr int starterBoosterKinds = 3;
constexpr int starterBoosterCount = 10;
constexpr int boosterKindsOnSale = 8;

// What SaveUser stores, beside the boosters.
constexpr std::pair<const char*, int MyProfile::*> savedNumbers[] = {
    {LEVELLAST, &MyProfile::Level},
    {STAR, &MyProfile::Star},
    {SUM_COINS, &MyProfile::Gold},
    {HERO_SELECT, &MyProfile::HeroSelect},
    {MATERIAL_UPDATE, &MyProfile::MaterialUpdateHero},
    {TICKET_ARENA, &MyProfile::TicketArena},
    {POINT_ARENA, &MyProfile::PointArena},
    {MY_RANKING, &MyProfile::MyRanking},
};

// The counts are set, not added to, so the first run leaves 10 of each of the kinds 1 to 3. The
// mark comes last: a stop before it repeats the gift instead of losing it.
void GiveStarterBoostersOnce() {
    if (Settings::GetInt(starterBoostersGiven) != 0) return;
    for (int id = 1; id <= starterBoosterKinds; ++id)
        Settings::SetInt(Numbered(BOOSTER, id), starterBoosterCount);
    Settings::SetInt(starterBoostersGiven, 1);
}

// Counts of what the player owns. A negative one is damage: it reads as none, and no purchase or reward is
// swallowed by it.
void ClearDamagedCounts() {
    std::vector<std::string> counts{SUM_COINS, MATERIAL_UPDATE, TICKET_ARENA, FreeRoudSpin, COIN_ARENA};
    for (int id = 1; id <= MyProfile::boosterKinds; ++id) counts.push_back(Numbered(BOOSTER, id));
    for (const std::string& key : counts) {
        if (Settings::GetInt(key) < 0) Settings::SetInt(key, 0);
    }
}

void TakeStats(CharacterDetail& hero, const CharacterDetail& upgrade) {
    hero.Hp = upgrade.Hp;
    hero.Damage = upgrade.Damage;
    hero.Speed = upgrade.Speed;
    hero.MeterialUpdate = upgrade.MeterialUpdate;
}

}  // namespace

void ConnectData::Describe(Schema<ConnectData>& schema) {
    schema.Field("IsDellSettings", &ConnectData::IsDellSettings);
}

ConnectData& ConnectData::Instance() { return *Cn; }

void ConnectData::OnCreate() {
    // Any later instance leaves here, before it touches the settings. The wipe has to come before
    // LoadProfile, which already writes starter boosters.
    if (!KeepFirst(*this, Cn)) return;
    if (IsDellSettings) Settings::DeleteAll();

    LoadProfile();
    TblBoosters = Tables::Boosters(GetDataAsset("Booster"));
    TblRewardArenas = Tables::ArenaRewards(GetDataAsset("RewardArena"));
    const Data upgrades = GetDataAsset("UpdateHero"), heroes = GetDataAsset("Hero");
    TblSkillList = Tables::Upgrades(upgrades);
    TblHeroCharacters = Tables::Heroes(heroes);
    Tables::RequireUpgrades(TblHeroCharacters, heroes, TblSkillList, upgrades);
    // Needs the hero and upgrade tables as well as the HeroSelect that LoadProfile has read.
    MergeHeroes();
    TblSpin = Tables::Spins(GetDataAsset("Spin"));
    TblMissionDailys = Tables::DailyMissions();
}

// "Spin" reads Json/Spin.json in the resource folder. A file that is missing, malformed or not an
// object at the top throws a DataError.
Data ConnectData::GetDataAsset(std::string_view name) {
    Data file = Data::Load(Device::ResourceFolder() / "Json" / fmt::format("{}.json", name));
    if (!file.IsObject()) file.Fail("expected an object");
    return file;
}

void ConnectData::LoadProfile() {
    // Both steps change the settings, so they run before anything is read into MyItem.
    GiveStarterBoostersOnce();
    ClearDamagedCounts();
    // SaveUser walks the same table, so a row added there is both loaded and stored.
    for (const auto& [key, number] : savedNumbers) MyItem.*number = Settings::GetInt(key);
    for (int id = 1; id <= MyProfile::boosterKinds; ++id)
        MyItem.NumBooster(id) = Settings::GetInt(Numbered(BOOSTER, id));
    MyItem.FreeRound = Settings::GetInt(FreeRoudSpin);
    MyItem.GoldArena = Settings::GetInt(COIN_ARENA);
    MyItem.SeasonRankPlay = Settings::GetInt(SEASON_RANK_PLAY);
    MyItem.SeasonRankCurrent = Settings::GetInt(SEASON_RANK_CURRENT);
    MyItem.NameArena = Settings::GetText(USERNAME_ARENA);
    MyItem.IdAvatarArena = Settings::GetInt(SAVE_AVATAR_DEFAULT);
    MyItem.IdArena = Settings::GetText(RankIdLocal);
}

void ConnectData::MergeHeroes() {
    TblHeroUse =
        OwnedHeroes::Complete(OwnedHeroes::Parse(Settings::GetText(TBL_HERO_USE)), TblHeroCharacters);
    SaveHero();

    // Taken by value: the levels and stats go into the copy, and TblHeroCharacters keeps the rows
    // as loaded.
    for (CharacterDetail hero : TblHeroCharacters) {
        // Hero ids count from 1 and give the place in TblHeroUse: hero 3 is at index 2.
        const HeroUse& owned = TblHeroUse[hero.IdHero - 1];
        const CharacterDetail upgrade = GetSkillHero(hero.IdSkill, owned.Level);
        hero.LevelHero = owned.Level;
        hero.IsUnlock = owned.Unlock;
        hero.NameSkill = upgrade.NameSkill;
        hero.DesSkill = upgrade.DesSkill;
        hero.LevelSkill = upgrade.LevelSkill;
        hero.GoldUpdate = upgrade.GoldUpdate;
        TakeStats(hero, upgrade);
        TblInfoHero.push_back(std::move(hero));
    }

    // The file is loaded again for its origin, so that the message names the file and the key.
    if (!HasHero(starterHero)) GetDataAsset("Hero")["data"].Fail("expected at least one hero");
    // A stored choice that is no longer among the heroes falls back to the starter.
    if (!HasHero(MyItem.HeroSelect)) MyItem.HeroSelect = starterHero;
    SaveHeroSelect();
}

void ConnectData::SaveUser() const {
    for (const auto& [key, number] : savedNumbers) Settings::SetInt(key, MyItem.*number);
    for (int id = 1; id <= MyProfile::boosterKinds; ++id)
        Settings::SetInt(Numbered(BOOSTER, id), MyItem.NumBooster(id));
}

void ConnectData::SaveSpin() const { Settings::SetInt(FreeRoudSpin, MyItem.FreeRound); }

void ConnectData::SaveRanking() {
    // A place in a season that has ended keeps that season the player's until its reward is claimed.
    const bool isRewardDue = MyItem.MyRanking > 0 && MyItem.SeasonRankPlay < MyItem.SeasonRankCurrent &&
                             Settings::GetInt(IS_CLAIM_RANKING) == 0;
    // With a place of 12 in season 4, season 5 running and nothing claimed, SeasonRankPlay stays
    // 4; once claimed, it becomes 5. The claim mark is therefore read before it is reset below.
    if (!isRewardDue) MyItem.SeasonRankPlay = MyItem.SeasonRankCurrent;
    Settings::SetInt(IS_UPDATE_RANK, 1);
    Settings::SetInt(IS_CLAIM_RANKING, 0);
    Settings::SetInt(POINT_ARENA, MyItem.PointArena);
}

void ConnectData::SaveSeasonSuccess() const { Settings::SetInt(IS_UPDATE_RANK, 0); }

void ConnectData::SaveHero() const { Settings::SetText(TBL_HERO_USE, OwnedHeroes::ToText(TblHeroUse)); }

// Copies the chosen hero's stats into MyItem, then stores only the id.
void ConnectData::SaveHeroSelect() {
    const CharacterDetail& hero = Hero(MyItem.HeroSelect);
    MyItem.Hp = hero.Hp;
    MyItem.Damage = hero.Damage;
    MyItem.Speed = float(hero.Speed);
    Settings::SetInt(HERO_SELECT, MyItem.HeroSelect);
}

void ConnectData::UnlockNewHero(int id) {
    Hero(id).IsUnlock = 1;
    // The merged hero serves the running game, while this record is what SaveHero stores. The
    // relay is told last, when the unlock has been saved.
    TblHeroUse[id - 1].Unlock = 1;
    SaveHero();
    Relay::OnUnlockNewHero(id);
}

void ConnectData::UpdateHero(int id) {
    CharacterDetail& hero = Hero(id);
    // Raises the level in both places, from 1 to 2 say, before the stats of the new level are
    // looked up. No price is taken here.
    TblHeroUse[id - 1].Level = ++hero.LevelHero;
    TakeStats(hero, GetSkillHero(hero.IdSkill, hero.LevelHero));
    SaveHero();
}

void ConnectData::UpdateBooster(int id, int count) {
    // An id outside 1 to 8 changes no count, but the profile is saved all the same.
    if (id >= 1 && id <= boosterKindsOnSale) MyItem.NumBooster(id) += count;
    SaveUser();
}

CharacterDetail ConnectData::GetSkillHero(int skillId, int level) const {
    // Searched from the end, so of two rows with the same skill and level the later one counts.
    // Without a match the result is a default CharacterDetail, not an error.
    for (const CharacterDetail& row : TblSkillList | std::views::reverse) {
        if (row.IdSkill == skillId && row.LevelSkill == level) return row;
    }
    return {};
}

MissionDaily ConnectData::GetMissionDaily(int slot, int kind) const {
    for (const MissionDaily& row : TblMissionDailys) {
        if (row.IdType == slot && row.IdName == kind) return row;
    }
    return {};
}

void ConnectData::ShowReward(std::vector<RewardClaim> rewards) {
    // Set before the signal is raised, so that the rewards are there for whoever answers it.
    // Earlier ones are replaced, not added to.
    ClaimRewards = std::move(rewards);
    rewardsWaiting.Raise();
}

void ConnectData::SaveTimer(std::string_view key, std::string_view value) const {
    Settings::SetText(key, value);
}
std::string ConnectData::GetTimeSave(std::string_view key) const { return Settings::GetText(key); }
