#include "arena/match/win_claim.h"

#include "arena/items/booster_utils.h"
#include "arena/match/clocks.h"
#include "arena/network/room_member.h"
#include "base/log.h"
#include "core/data/connect_data.h"
#include "engine/scene/find.h"
#include "level/flow/victory_point.h"
#include "level/hero/character_item_collect.h"
#include "level/hero/hero_stats.h"
#include "online/rooms.h"
#include "world/bosses/boss_pvp.h"

namespace {

// The hero stands in the goal when it claims, or a frame short of it.
constexpr float goalReach = 3;
// Two clocks of the network's time may disagree by a round trip, and two published places by a few frames.
constexpr float timeOutLeeway = 2;
constexpr float placeLeeway = 2;
constexpr Seconds placeLag = 1s;
// A player waits this long for the other before it claims a walkover, less a moment for the two devices to
// set out at different times. A claim comes too late to be a walkover once the claimant has seen this device
// in the match for a while.
constexpr Seconds longestWait = 14s;
constexpr Seconds seenHereAfter = 2s;
// Springs and portals take a hero on faster than running, but not this much faster.
constexpr float shortCuts = 2;

// No hero at its top level, with the strongest speed potion there is, runs faster.
float FastestRun() {
    const ConnectData& data = *UtilsLocal::Cn;
    float fastestHero = 0, strongestPotion = 0;
    for (const CharacterDetail& hero : data.TblInfoHero) {
        MyProfile atTop;
        atTop.Speed = data.GetSkillHero(hero.IdSkill, maxHeroLevel).Speed;
        fastestHero = std::max(fastestHero, HeroStats::MoveSpeed(atTop));
        strongestPotion =
            std::max(strongestPotion, BoosterUtils::StrengthsOf(hero.IdHero, maxHeroLevel).speedFast);
    }
    return fastestHero + strongestPotion;
}

}  // namespace

ClaimVerdict Judge(const WinClaim& claim) {
    if (claim.isWalkover) {
        if (!claim.claimantHasLoaded || claim.wasSeenHere || claim.raced) return ClaimVerdict::Drop;
        return claim.sinceSetOut >= longestWait ? ClaimVerdict::Take : ClaimVerdict::Hold;
    }
    if (!claim.raced) return ClaimVerdict::Drop;
    if (claim.isAtGoal) return *claim.raced >= claim.shortestRace ? ClaimVerdict::Take : ClaimVerdict::Hold;
    if (!claim.secondsLeft || *claim.secondsLeft > timeOutLeeway) return ClaimVerdict::Drop;
    const Standing generous{claim.claimant.bossHealth, claim.claimant.x + placeLeeway};
    return WinsAtTimeOut(generous, claim.mine, claim.claimantIsMaster) ? ClaimVerdict::Take
                                                                       : ClaimVerdict::Drop;
}

Standing StandingOf(const wire::Player& player) {
    return {player.properties.Find(wire::playerHealthBoss).value_or(BossPVP::Instance().healthBoss),
            player.properties.Get(wire::playerPosition)};
}

void WinClaims::Begin(float x) {
    beganAt = Time::Now();
    startX = x;
}

std::optional<Seconds> WinClaims::Raced() const {
    const auto sinceStart = CountDownPVP::Instance().SecondsSinceStart();
    if (!sinceStart) return std::nullopt;
    // The network's clock goes on while this device hangs, and this device's clock while the network lags.
    const double played = beganAt ? Time::Now() - *beganAt : 0;
    return Seconds(std::max(double(*sinceStart), played));
}

WinClaim WinClaims::Facts(const wire::Player& claimant, const Held& claim) const {
    online::Rooms& rooms = ArenaRooms();
    WinClaim facts{.claimant = StandingOf(claimant),
                   .mine = StandingOf(rooms.Me()),
                   .claimantIsMaster = !rooms.IsMasterClient(),
                   .raced = Raced(),
                   .secondsLeft = CountDownPVP::Instance().SecondsLeft(),
                   .isWalkover = claim.isWalkover,
                   .claimantHasLoaded = claimant.properties.Get(wire::playerLoadedLevel),
                   .wasSeenHere = seenHereAt && claim.since - *seenHereAt > seenHereAfter.count(),
                   .sinceSetOut = Seconds(Time::UnscaledNow() - setOutAt)};
    for (const VictoryPoint* point : FindAll<VictoryPoint>()) {
        const float goalX = point->Position().x;
        if (point->currentPoint != TypePoint::Victory || std::abs(facts.claimant.x - goalX) > goalReach)
            continue;
        facts.isAtGoal = true;
        facts.shortestRace = Seconds(std::abs(goalX - startX) / (FastestRun() * shortCuts));
    }
    return facts;
}

void WinClaims::OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) {
    if (IsMe(player.actor) && changes.Get(wire::playerLoadedLevel) && !seenHereAt)
        seenHereAt = Time::UnscaledNow();
}

void WinClaims::Claim(int actor) {
    if (outcome) return;
    // A walkover claimed while this device's connection was gone: it is not for this device to dispute.
    if (!IsMe(actor) && ArenaRooms().IsAway(MyActor())) {
        outcome = false;
    } else if (!IsMe(actor)) {
        if (!held) held = Held{actor, Time::UnscaledNow(), !Raced()};
    } else if (held) {
        ownClaimWaits = true;
    } else {
        outcome = true;
    }
}

std::optional<bool> WinClaims::Outcome() {
    if (outcome || !held) return outcome;
    const wire::Player* claimant = ArenaRooms().FindPlayer(held->actor);
    const ClaimVerdict verdict = claimant ? Judge(Facts(*claimant, *held)) : ClaimVerdict::Take;
    // The claimant's place comes on its own, and may follow a claim from the race by a moment.
    const bool mayYetBearOut = !held->isWalkover && Time::UnscaledNow() - held->since <= placeLag.count();
    if (verdict == ClaimVerdict::Take) {
        outcome = false;
    } else if (verdict == ClaimVerdict::Drop && !mayYetBearOut) {
        if (!std::exchange(hasLogged, true))
            Log::Warning("The other player claimed a win that its race does not bear out; that is ignored");
        held.reset();
        if (ownClaimWaits) outcome = true;
    }
    return outcome;
}
