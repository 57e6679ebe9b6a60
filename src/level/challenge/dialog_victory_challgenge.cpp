/*
 * Settles a won challenge and then plays out its result. ShowDialog saves first and shows later:
 * the best time, the stars and the gold are stored at once, while the title, times, gold and
 * buttons follow on timers. The stars come from the stored best time, and a second setting holds
 * how many of them have been paid. The difference between the two is what this win earns.
 */
#include "level/challenge/dialog_victory_challgenge.h"

#include "core/analytics/analytics_manager.h"
#include "core/data/connect_data.h"
#include "core/data/keys.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "kit/level/game_manager.h"
#include "kit/map/map_progress.h"
#include "level/challenge/challenge_ui_manager.h"
#include "level/dialogs/star_reveal.h"
#include "level/hud/gui_manager_custom.h"
#include "meta/missions/mission_controller.h"

namespace {

constexpr float fillPerFrame = 0.03f;
constexpr auto bounceTime = 0.5s;
constexpr float buttonsRestY = -100;

// From the win. The buttons wait for the gold, if there is any.
constexpr auto titleAt = 1s;
constexpr auto timesAt = 2s;
constexpr auto goldAt = 3.5s;
constexpr auto goldFlightTime = 1s;
constexpr auto buttonsAt = 3s;
// The gold leaves at 3.5 s and lands at 4.5 s, so the buttons come half a second after it.
constexpr auto buttonsAfterGoldAt = 5s;

const DataLevelChallenge& Record() { return ChallengeUIManager::Instance().record; }

// Despite its name it holds the number of stars paid for.
std::string PaidStarsKey() { return "BestTime" + ChallengeScene(Record().level); }

// Never below 0, since it serves as the first index into the tiers.
int PaidStars() { return std::max(Settings::GetInt(PaidStarsKey()), 0); }

}  // namespace

void ReadField(const Data& data, ListTextTime& row, SceneObject& owner) {
    ReadField(data["textTime"], row.textTime, owner);
    ReadField(data["textGold"], row.textGold, owner);
}

void DialogVictoryChallgenge::Describe(Schema<DialogVictoryChallgenge>& schema) {
    using Self = DialogVictoryChallgenge;
    schema.Required("imageBG", &Self::imageBG)
        .Required("rootTimeLimit", &Self::rootTimeLimit)
        .Required("title", &Self::title)
        .Required("buttonMenu", &Self::buttonMenu)
        .Required("buttonReplay", &Self::buttonReplay)
        .Required("textTimeCurrent", &Self::textTimeCurrent)
        .Required("textTimeBest", &Self::textTimeBest)
        .Required("listTextTime", &Self::listTextTime)
        .Required("listIconTime", &Self::listIconTime)
        .Required("listParGold", &Self::listParGold)
        .Field("soundStar", &Self::soundStar)
        .Field("soundClaimGold", &Self::soundClaimGold);
}

void DialogVictoryChallgenge::OnFrame() {
    // Grows by frames and not by time: from empty, the background is full after 34 frames.
    imageBG->fillAmount = MoveTowards(imageBG->fillAmount, 1, fillPerFrame);
}

void DialogVictoryChallgenge::ShowDialog() {
    // Must come first, as GetTimeBest reads the stored time. With none stored that time is 0,
    // which would pass each tier and give three stars.
    SaveBestTime();
    AnalyticsManager::EventLevelWinChallenge(Settings::GetInt(UtilsLocal::LEVELLASTCHALLENGE), GetTimeBest());
    MissionController::UpdateMission(NameMission::Challenge);
    SetLevelLast();
    MapProgress::AwardStars(ChallengeScene(Record().level), GetTimeBest());

    ChallengeUIManager& challenge = ChallengeUIManager::Instance();
    challenge.HandlePlayer();
    challenge.Run(challenge.ButtonOff());
    challenge.HandleButtonGold();

    // Kept in a local because HandleGold raises the number of paid stars; asked again after it,
    // the answer would be the opposite and the gold would not fly.
    const bool paysGold = !isCompare2TimeBest();
    if (paysGold) HandleGold();
    ShowDialogOf(*this);
    ShowTiers();
    Animate(*title, bounceTime).ScaleTo(1).Eased(Ease::OutBounce).Delayed(titleAt);
    After(paysGold ? buttonsAfterGoldAt : buttonsAt, &DialogVictoryChallgenge::ShowButtons);
    Run(ShowTimes());
    if (paysGold) Run(EffectGold());
}

int DialogVictoryChallgenge::GetTimeBest() const {
    // Limits are inclusive: with tiers of 30, 20 and 10, a best of 20 gives 2 stars, 10 gives 3
    // and 31 gives -1.
    return Record().StarsFor(BestChallengeTime(Record().level));
}

// A best time without a star gives -1, which is below even 0 paid stars, so it pays nothing.
bool DialogVictoryChallgenge::isCompare2TimeBest() const { return PaidStars() >= GetTimeBest(); }

void DialogVictoryChallgenge::SaveBestTime() {
    const float best = BestChallengeTime(Record().level);
    const float time = ChallengeUIManager::Instance().TimeRun();
    // Here 0 means no time yet, not a perfect one. An equal time is not written again.
    if (best == 0 || time < best) Settings::SetFloat(ChallengeScene(Record().level), time);
}

void DialogVictoryChallgenge::SetLevelLast() {
    // Only ever raised, so replaying an early level does not turn the menu back to its page.
    if (Record().level > Settings::GetInt(UtilsLocal::LEVELLASTCHALLENGE))
        Settings::SetInt(UtilsLocal::LEVELLASTCHALLENGE, Record().level);
}

void DialogVictoryChallgenge::ShowTiers() {
    for (std::size_t index = 0; index < listTextTime.size(); ++index) {
        // The rows and the tiers are both arrays of three, so one index fits both.
        const ListGiftChallenge& tier = Record().listGiftChallenge[index];
        listTextTime[index].textTime->SetText(std::to_string(tier.timeMax) + "''");
        listTextTime[index].textGold->SetText(tier.numberGold);
    }
}

void DialogVictoryChallgenge::ShowButtons() {
    for (const auto& button : {buttonMenu, buttonReplay}) {
        button->SetActive(true);
        Animate(*button, bounceTime).MoveYTo(buttonsRestY).Eased(Ease::OutBounce);
    }
}

Routine DialogVictoryChallgenge::ShowTimes() {
    co_await Wait(timesAt);
    rootTimeLimit->SetActive(true);
    // This win is already saved, so a new record shows the same time on both lines.
    textTimeBest->SetText("Best Time :" + ClockText(BestChallengeTime(Record().level)));
    textTimeCurrent->SetText("Completion Time :" + ClockText(ChallengeUIManager::Instance().TimeRun()));
    co_await RevealStars(listIconTime, GetTimeBest(), soundStar);
}

Routine DialogVictoryChallgenge::EffectGold() {
    co_await Wait(goldAt);
    // Starts from the count kept by HandleGold, since the stored one already includes this win.
    // With 1 star paid before and 3 now, tiers 1 and 2 fly.
    for (int tier = paidStarsBefore; tier < GetTimeBest(); ++tier) {
        SceneObject& gold = *listParGold.at(tier);
        gold.SetActive(true);
        Animate(gold, goldFlightTime)
            .MoveInWorldTo(ChallengeUIManager::Instance().GoldCounterPosition())
            .Eased(Ease::InBack)
            .Then([&gold] { gold.SetActive(false); });
    }
    // Waits out the flight, so that the counter changes only when the gold arrives.
    co_await Wait(goldFlightTime);
    GUIManagerCustom& hud = GUIManagerCustom::Instance();
    hud.RefreshCoins();
    hud.ShowEffect();
    Audio::Play(soundClaimGold);
}

// Stored with the win, with the level's coins, and shown when the gold has flown to the counter.
void DialogVictoryChallgenge::HandleGold() {
    // Must be read before the new count is stored below, both for the prize and for EffectGold. At
    // level 12 the tiers pay 60, 120 and 180, so going from 1 star to 3 brings 300.
    paidStarsBefore = PaidStars();
    int prize = 0;
    for (int tier = paidStarsBefore; tier < GetTimeBest(); ++tier)
        prize += Record().listGiftChallenge[tier].numberGold;
    Settings::SetInt(PaidStarsKey(), GetTimeBest());

    UtilsLocal::Cn->MyItem.Gold = GUIManagerCustom::Instance().Gold() + prize;
    // The level's coins have gone into the saved gold, and would count twice if they stayed.
    GameManager::Instance().Coins = 0;
    UtilsLocal::Cn->SaveUser();
}
