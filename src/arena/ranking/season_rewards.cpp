/*
 * Pays the season reward for the player's final place and lists what each place can win.
 * ShowReward turns the place into a tier and the tier into a row of TblRewardArenas, adds that row
 * to the profile and then marks the season as claimed. By the time OnClickClaim or TellMenu runs,
 * the payment is done, so they only close the dialog and refresh the screens behind it. The list
 * dialog spawns one item for each row of the same table.
 */
#include "arena/ranking/season_rewards.h"

#include "arena/menu/menu_pvp_manager.h"
#include "arena/ranking/dialog_rank.h"
#include "arena/ranking/medal.h"
#include "arena/season/leader_board_controller.h"
#include "base/text.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/scene/template.h"
#include "engine/storage/settings.h"
#include "engine/ui/label.h"

using namespace UtilsLocal;

namespace {

constexpr auto tierTemplate = "Gui/ItemRewardArena";
// One more tier takes everyone beyond.
constexpr std::array lastPlaceOfTier{1, 2, 3, 4, 5, 10, 20, 50, 100, 500, 3000};

}  // namespace

void DialogClaimRewardRank::Describe(Schema<DialogClaimRewardRank>& schema) {
    using Self = DialogClaimRewardRank;
    schema.Required("NumMyRankText", &Self::NumMyRankText)
        .Required("NumGoldText", &Self::NumGoldText)
        .Required("NumTickeText", &Self::NumTickeText)
        .Required("NumCoinArenaText", &Self::NumCoinArenaText)
        .Handler("OnClickClaim", &Self::OnClickClaim)
        .Handler("TellMenu", &Self::TellMenu)
        .Needs<DialogManager>();
}

// Finds the first tier whose last place is not below the given one: place 4 gives 3, place 7 gives
// 5 (the tier that ends at 10), and place 3001 gives 11, one past the array. Expects a place from
// 1 up, as 0 would land in the first tier too.
int DialogClaimRewardRank::GetIdRewared(int place) {
    return int(std::ranges::lower_bound(lastPlaceOfTier, place) - lastPlaceOfTier.begin());
}

void DialogClaimRewardRank::ShowReward() {
    const int place = Cn->MyItem.MyRanking;
    const int tier = GetIdRewared(place);
    // A table with fewer rows than there are tiers gives a default Reward here, not a read past
    // its end.
    MyReward = tier < std::ssize(Cn->TblRewardArenas) ? Cn->TblRewardArenas[tier] : Reward();
    NumMyRankText->SetText(place);
    NumGoldText->SetText(MyReward.Gold);
    NumTickeText->SetText(MyReward.TicketArena);
    NumCoinArenaText->SetText(MyReward.CoinArena);

    // In one frame, and so in one transaction: a reward is neither lost nor paid twice.
    SaveMyReward();
    // Comes last because it ends in CloseSeason, which sets MyRanking to 0, the place that the
    // tier was read from.
    SaveReward();
}

void DialogClaimRewardRank::SaveMyReward() const {
    MyProfile& profile = Cn->MyItem;
    profile.Gold += MyReward.Gold;
    profile.TicketArena += MyReward.TicketArena;
    // Arena coins are counted from the stored setting, not from the profile, so the setting wins
    // if the two differ.
    profile.GoldArena = Settings::GetInt(COIN_ARENA) + MyReward.CoinArena;
    Settings::SetInt(COIN_ARENA, profile.GoldArena);
    Cn->SaveUser();
}

void DialogClaimRewardRank::SaveReward() {
    // With both seasons equal IsRewardDue no longer holds, and the claimed flag below makes a late
    // answer from the board count for nothing.
    Cn->MyItem.SeasonRankPlay = Cn->MyItem.SeasonRankCurrent;
    Settings::SetInt(SEASON_RANK_PLAY, int(Cn->MyItem.SeasonRankPlay));
    Settings::SetInt(IS_CLAIM_RANKING, 1);
    LeaderBoardController::CloseSeason();
}

void DialogClaimRewardRank::OnClickClaim() { ExitDialogOf(*this); }

void DialogClaimRewardRank::TellMenu() {
    MenuPVPManager::UpdateButtonGold();
    MenuPVPManager::UpdateButtonCoinArena();
    MenuPVPManager::UpdateButtonTicket();
    DialogRank::Instance().OnClickClaim();
}

void DialogRewardArena::Describe(Schema<DialogRewardArena>& schema) {
    schema.Required("TabReward", &DialogRewardArena::TabReward).Needs<DialogManager>();
}

void DialogRewardArena::SetContent() {
    for (const Reward& row : Cn->TblRewardArenas)
        Spawn(tierTemplate, *TabReward).Get<ItemRewardArena>().SetContent(row);
}

void ItemRewardArena::Describe(Schema<ItemRewardArena>& schema) {
    schema.Required("RankImage", &ItemRewardArena::RankImage)
        .Required("NumRankText", &ItemRewardArena::NumRankText)
        .Required("NumGoldText", &ItemRewardArena::NumGoldText)
        .Required("NumCoinText", &ItemRewardArena::NumCoinText)
        .Required("NumTickeText", &ItemRewardArena::NumTickeText);
}

void ItemRewardArena::SetContent(const Reward& row) {
    // Des is shown as it stands. It gets a medal only if it parses to 1, 2 or 3; a text that does
    // not parse counts as 0, which hides the picture.
    ShowMedal(*RankImage, ParseInt(row.Des).value_or(0));
    NumRankText->SetText(row.Des);
    NumGoldText->SetText(Numbered("x", row.Gold));
    NumCoinText->SetText(Numbered("x", row.CoinArena));
    NumTickeText->SetText(Numbered("x", row.TicketArena));
}
