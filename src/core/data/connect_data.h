#pragma once

#include <vector>

#include "base/data.h"
#include "core/data/keys.h"
#include "core/data/my_profile.h"
#include "core/data/records.h"
#include "engine/game_wide.h"
#include "engine/scene/component.h"
#include "engine/scene/signal.h"

// The data store: the player's profile and the game's tables, loaded once and kept for the whole run.
class ConnectData : public Component {
public:
    static void Describe(Schema<ConnectData>& schema);
    static ConnectData& Instance();

    MyProfile MyItem;
    std::vector<Booster> TblBoosters;
    std::vector<Reward> TblRewardArenas;
    std::vector<SpinDetail> TblSpin;
    std::vector<MissionDaily> TblMissionDailys;
    // The hero table, the upgrade table and what the player owns of each hero.
    std::vector<CharacterDetail> TblHeroCharacters;
    std::vector<CharacterDetail> TblSkillList;
    std::vector<HeroUse> TblHeroUse;
    // Those three merged: every hero as it stands now.
    std::vector<CharacterDetail> TblInfoHero;

    std::vector<RewardClaim> ClaimRewards;
    // Raised by ShowReward. The claim dialog opens on it.
    Signal<> rewardsWaiting;

    // Stores the profile, but for its arena coins, season numbers, free rounds and arena identity.
    void SaveUser() const;
    void SaveSpin() const;
    // A match has changed the points: the score board is yet to hear of it.
    void SaveRanking();
    void SaveSeasonSuccess() const;

    CharacterDetail& Hero(int id) { return TblInfoHero.at(id - 1); }
    bool HasHero(int id) const { return id >= 1 && id <= std::ssize(TblInfoHero); }
    void SaveHero() const;
    // Also copies the selected hero's stats into the profile.
    void SaveHeroSelect();
    void UnlockNewHero(int id);
    void UpdateHero(int id);

    // Adds boosters and saves. Whatever they cost, the caller has paid.
    void UpdateBooster(int id, int count);

    // These two give an empty row when there is none.
    CharacterDetail GetSkillHero(int skillId, int level) const;
    MissionDaily GetMissionDaily(int slot, int kind) const;

    void ShowReward(std::vector<RewardClaim> rewards);
    void ShowReward(RewardClaim reward) { ShowReward(std::vector{reward}); }

    void SaveTimer(std::string_view key, std::string_view value) const;
    std::string GetTimeSave(std::string_view key) const;

    // The name of its sprite.
    std::string GetMyAvatar() const { return Numbered("Avatar", MyItem.IdAvatarArena); }

    // A file of resources/Json. Throws a DataError when it is missing or no JSON object.
    static Data GetDataAsset(std::string_view name);

    void OnCreate() override;

private:
    void LoadProfile();
    void MergeHeroes();

    // For development: every launch is a fresh install.
    bool IsDellSettings = false;
};

namespace UtilsLocal {
inline Ref<ConnectData>& Cn = GameWide<Ref<ConnectData>>();
}
