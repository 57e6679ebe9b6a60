/*
 * Sends the player's points to the online score board and loads the season's ranking from it. A
 * check waits for the server's time, then either sends a pending result or loads the list; once
 * Relay reports a delivery, SetMyScore goes on to the list. TakeList looks for the player there
 * and asks the board for the single rank if the list does not hold it. What happens at each step
 * depends on state shared through the profile and Settings: the season played, the season running,
 * the place, the pending result and the claimed flag.
 */
#include "arena/season/leader_board_controller.h"

#include "arena/network/player_element_pvp.h"
#include "arena/season/time_rank_controller.h"
#include "base/log.h"
#include "core/data/connect_data.h"
#include "core/dialogs/toast.h"
#include "core/events/relay.h"
#include "engine/storage/settings.h"
#include "online/services.h"

using namespace UtilsLocal;
using online::Answer;
using online::Score;

namespace {

constexpr auto boardName = "TopRankPvP";

online::ScoreBoard& Board() { return online::Services::Current().scores; }

bool HasClaimed() { return Settings::GetInt(IS_CLAIM_RANKING) != 0; }

Rank RowOf(const Score& score, int place) {
    return {.IdArena = score.user,
            .Ranking = place,
            .Point = double(score.value),
            .IdScore = score.id,
            .NamePlayer = score.name,
            .IdAvatar = std::to_string(score.avatar)};
}

Score MyScore(int points) {
    const MyProfile& profile = Cn->MyItem;
    return {
        .user = profile.IdArena, .value = points, .name = profile.NameArena, .avatar = profile.IdAvatarArena};
}

void TakePlace(int place, int points) {
    // A late answer about a season whose reward has been paid.
    if (HasClaimed()) return;
    // Set before the tests below, because IsRewardDue reads it: a place in a season that has ended
    // counts at once, and the old points are then left out.
    Cn->MyItem.MyRanking = place;
    // A result that is still on its way is newer than what the board knows, and the final points of a
    // season that has ended are no longer the player's.
    if (!LeaderBoardController::IsNeedUpdateMyRank() && !LeaderBoardController::IsRewardDue())
        Cn->MyItem.PointArena = points;
    // The reward hangs on the place, and the player may quit before seeing the ranking screen again.
    Cn->SaveUser();
}

}  // namespace

void LeaderBoardController::OnCreate() {
    Instances = this;
    Object().MakeLasting();
    Relay::dlgBackendSetRankCallback.Connect(*this, &LeaderBoardController::SetMyScore);
}

bool LeaderBoardController::IsLoadRank() { return Cn->MyItem.SeasonRankCurrent == Cn->MyItem.SeasonRankPlay; }

bool LeaderBoardController::IsNeedUpdateMyRank() {
    return Settings::GetInt(IS_UPDATE_RANK) == 1 && !HasClaimed();
}

// A player with place 12, last played season 7 and running season 8 has a reward due until it is
// claimed. With place 0 there is nothing to pay.
bool LeaderBoardController::IsRewardDue() {
    const MyProfile& profile = Cn->MyItem;
    return profile.MyRanking > 0 && profile.SeasonRankPlay < profile.SeasonRankCurrent && !HasClaimed();
}

void LeaderBoardController::GiveUpPlace() {
    Cn->MyItem.MyRanking = 0;
    Cn->MyItem.PointArena = PlayerElementPVP::defaultPoints;
    Cn->SaveUser();
}

void LeaderBoardController::CloseSeason() {
    const auto mine = std::ranges::find(AllRanking, Cn->MyItem.IdArena, &Rank::IdArena);
    // Compares the points in the loaded list with those in the profile. If the list says 1240 and
    // the profile 1265, the player has played on and keeps the 1265, losing only the place. If
    // both say 1240, or the list does not hold the player, GiveUpPlace also resets the points.
    const bool hasPlayedSince = mine != AllRanking.end() && int(mine->Point) != Cn->MyItem.PointArena;
    if (!hasPlayedSince) return GiveUpPlace();
    Cn->MyItem.MyRanking = 0;
    Cn->SaveUser();
}

void LeaderBoardController::CheckOnceTimeIsKnown() {
    // A second routine would wait for the same flag and make the check twice.
    if (!waitForTime.IsRunning()) waitForTime = Run(WaitOnEnable());
}

Routine LeaderBoardController::WaitOnEnable() {
    // Before the time is known SeasonRankCurrent has not been worked out from it, and IsLoadRank
    // and IsRewardDue would compare with a stale season.
    co_await WaitUntil([] { return TimeRankController::Instances->_isLoadTime; });
    CheckUpdateScore();
}

void LeaderBoardController::UpdateScore() {
    Cn->SaveRanking();
    EditScore();
}

void LeaderBoardController::CheckUpdateScore() {
    // A pending result goes first, so that the list loaded after its delivery already contains it.
    if (IsNeedUpdateMyRank()) {
        EditScore();
    } else if (Settings::GetText(ID_SCORE_RANK).empty()) {
        // No id means that no score of this player is known on the board; the list is not
        // requested and the listeners are told so.
        Relay::OnLoadRankFinish(false);
    } else {
        CheckLoadRank();
    }
}

// Creates a new entry on the board and keeps its id, by which EditScore finds the entry next time.
// The profile takes the points whatever the answer is.
void LeaderBoardController::SetScore(int points) {
    Board().Save(boardName, MyScore(points), Guard([](const Answer<Score>& saved) {
                     if (saved) {
                         Settings::SetText(ID_SCORE_RANK, saved->id);
                         Cn->SaveSeasonSuccess();
                     }
                     Relay::OnSetRankingCallback(saved.has_value());
                 }));
    Cn->MyItem.PointArena = points;
    Cn->SaveUser();
}

void LeaderBoardController::EditScore() {
    const std::string scoreId = Settings::GetText(ID_SCORE_RANK);
    // Without an id there is no entry to change, so one is created.
    if (scoreId.empty()) return SetScore(Cn->MyItem.PointArena);

    Board().Edit(scoreId, Settings::GetInt(POINT_ARENA), Guard([this](const Answer<Score>& edited) {
                     // Another server, or one that was set up anew, does not know the id.
                     if (!edited && edited.failure == online::Failure::NoSuchScore)
                         return SetScore(Cn->MyItem.PointArena);
                     // Called only on success: a failed edit leaves the result pending, and the
                     // next check sends it again.
                     if (edited) Cn->SaveSeasonSuccess();
                     Relay::OnEditRankingCallback(edited.has_value());
                 }));
}

void LeaderBoardController::SetMyScore(bool delivered) {
    if (!delivered) return Toast::ShowText("Update Rank is fail !");
    CheckLoadRank();
}

void LeaderBoardController::CheckLoadRank() {
    // There is nothing to load once the reward is claimed, or when the player last played in
    // another season and has no reward due, such as season 7 with place 0 while 8 is running. This
    // counts as a successful end.
    if (HasClaimed() || (!IsRewardDue() && !IsLoadRank())) return Relay::OnLoadRankFinish(true);
    // A finished season's list too: the reward goes by the final place, not by the one seen last.
    GetLeaderBoard({Cn->MyItem.SeasonRankPlay});
}

void LeaderBoardController::GetLeaderBoard(online::Season season) {
    // The list has a fixed maximum length, so a player further down is missing from it and is
    // looked up through GetMyRank.
    Board().Top(boardName, season, wire::longestRanking,
                Guard([this](const Answer<std::vector<Score>>& list) {
                    if (list) return TakeList(*list);
                    Log::Warning("Exception : {}", list.error);
                    Relay::OnLoadRankFinish(false);
                }));
}

void LeaderBoardController::TakeList(const std::vector<Score>& scores) {
    AllRanking.clear();
    // The place is the position in the answer, counted from 1, which relies on the board sending
    // the best score first.
    for (const Score& score : scores) AllRanking.push_back(RowOf(score, int(AllRanking.size()) + 1));
    // An empty list is not a failure; the player's place and points stay as they are.
    if (AllRanking.empty()) return Relay::OnLoadRankFinish(true);

    TimeRankController::Instances->SaveTimeOld();
    const auto mine = std::ranges::find(AllRanking, Cn->MyItem.IdArena, &Rank::IdArena);
    // GetMyRank reports the end of loading itself once its answer is in, hence the return before
    // the report below.
    if (mine == AllRanking.end()) return GetMyRank();
    TakePlace(mine->Ranking, int(mine->Point));
    Relay::OnLoadRankFinish(true);
}

void LeaderBoardController::GetMyRank() {
    Board().RankOf(boardName, Cn->MyItem.IdArena, Guard([](const Answer<Score>& mine) {
                       if (mine) {
                           // The name and the avatar come from the local profile, the points and
                           // the place from the board. MyScore sets no id, so that is copied
                           // separately.
                           MyRanking = RowOf(MyScore(mine->value), mine->rank);
                           MyRanking.IdScore = mine->id;
                           Settings::SetText(ID_SCORE_RANK, mine->id);
                           TakePlace(mine->rank, mine->value);
                       } else if (mine.failure == online::Failure::NoSuchScore) {
                           // Silence from the board must not cost the player a rating.
                           MyRanking = RowOf(MyScore(PlayerElementPVP::defaultPoints), 0);
                           GiveUpPlace();
                       }
                       Relay::OnLoadRankFinish(mine.has_value());
                   }));
}
