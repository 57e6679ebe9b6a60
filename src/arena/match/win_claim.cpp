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
// set out at different times. A device that came into the match a little before that may not have been seen
// by the claimant in time; one that came earlier was.
constexpr Seconds longestWait = 14s;
constexpr Seconds seenHereAfter = 2s;
// A player whose connection is gone has this long to come back, less a moment for the relay to tell.
constexpr Seconds longestAbsence = 18s;
// Springs and portals take a hero on faster than running, but not this much faster.
constexpr float shortCuts = 2;
// Places that were held up on the line arrive together: the time that they took is saved up for them, this
// long at most. A step may overshoot by the width of a portal's wall.
constexpr Seconds savedTime = 4s;
constexpr float stepLeeway = 4;
// A span of the network's clock in which this device ran less than this share of frames was a hang of its
// own.
constexpr double hungShare = 0.5;
// Nobody taps the sword button faster.
constexpr float throwsASecond = 4;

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

float StrongestSword() {
    const ConnectData& data = *UtilsLocal::Cn;
    float strongest = 0;
    for (const CharacterDetail& hero : data.TblInfoHero) {
        MyProfile atTop;
        atTop.Damage = data.GetSkillHero(hero.IdSkill, maxHeroLevel).Damage;
        strongest = std::max(strongest, HeroStats::SwordDamage(atTop));
    }
    return strongest;
}

}  // namespace

ClaimVerdict Judge(const WinClaim& claim) {
    if (claim.isWalkover) {
        if (!claim.claimantHasLoaded || claim.raced) return ClaimVerdict::Drop;
        // One who came in time was there to be seen, however early or late the claim: a claimant that stalls
        // has not been left alone.
        if (claim.cameAfter)
            return *claim.cameAfter >= longestWait - seenHereAfter ? ClaimVerdict::Take : ClaimVerdict::Drop;
        return claim.sinceSetOut >= longestWait ? ClaimVerdict::Take : ClaimVerdict::Hold;
    }
    if (!claim.raced) return ClaimVerdict::Drop;
    if (claim.isAtGoal && !claim.courseHolds) return ClaimVerdict::Drop;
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

Moment Moment::Now() { return {Time::UnscaledNow(), ArenaRooms().NetworkTime()}; }

Seconds Moment::Until(const Moment& later) const {
    return Seconds(std::max(later.game - game, later.network - network));
}

void PublishedCourse::Begin(float startX, Moment now) {
    x = startX;
    at = now;
    hasBegun = true;
}

void PublishedCourse::Follow(float next, Moment now) {
    if (!hasBegun || !holds) return;
    // What comes in while this device has run too few frames to keep up cannot be told apart in time. Its
    // span is judged as a whole once the device has caught up.
    const float from = std::exchange(x, next);
    if (now.game - at.game < (now.network - at.network) * hungShare) return;

    const float due = topSpeed * float(at.Until(now).count());
    const float saved = std::max(credit, std::min(credit + due, topSpeed * float(savedTime.count())));
    credit = std::exchange(isExcused, false) ? credit + due : saved;
    const float step = std::max(next - from, 0.f);
    holds = step <= credit + stepLeeway;
    credit -= step;
    at = now;
}

void WinClaims::Begin(float x) {
    beganAt = Time::Now();
    startX = x;
    course = PublishedCourse(FastestRun() * shortCuts);
    course.Begin(x, Moment::Now());
}

void WinClaims::Watch() {
    online::Rooms& rooms = ArenaRooms();
    const wire::Player* other = rooms.Other();
    if (!rooms.InRoom() || rooms.IsAway(MyActor()) || (other && rooms.IsAway(other->actor))) course.Excuse();
    if (!presentAt || (rooms.InRoom() && !rooms.IsAway(MyActor()))) presentAt = Moment::Now();
}

bool WinClaims::WasGoneForAWalkover() const {
    const auto left = CountDownPVP::Instance().SecondsLeft();
    const bool isTimeOut = left && *left <= timeOutLeeway;
    return isTimeOut || (presentAt && presentAt->Until(Moment::Now()) >= longestAbsence);
}

Standing WinClaims::Believed(const wire::Player& other) const {
    Standing standing = StandingOf(other);
    // Its player's course must have come to the ring's door, or its boss is untouched. Its place may follow
    // the word that it went in by a moment.
    const BossPVP& ring = BossPVP::Instance();
    const bool isInRing =
        otherInRingAt && course.Holds() && standing.x >= ring.magicDoorStart->Position().x - goalReach;
    const float inRing = isInRing ? float(otherInRingAt->Until(Moment::Now()).count()) : 0;
    const float dealt = isInRing ? StrongestSword() * (1 + throwsASecond * inRing) : 0;
    standing.bossHealth = std::max(standing.bossHealth, ring.healthBoss - dealt);
    return standing;
}

std::optional<Seconds> WinClaims::Raced() const {
    const auto sinceStart = CountDownPVP::Instance().SecondsSinceStart();
    if (!sinceStart) return std::nullopt;
    // The network's clock goes on while this device hangs, and this device's clock while the network lags.
    const double played = beganAt ? Time::Now() - *beganAt : 0;
    return Seconds(std::max(double(*sinceStart), played));
}

WinClaim WinClaims::Facts(const wire::Player& claimant, const Held& claim) {
    online::Rooms& rooms = ArenaRooms();
    WinClaim facts{.claimant = Believed(claimant),
                   .mine = StandingOf(rooms.Me()),
                   .claimantIsMaster = !rooms.IsMasterClient(),
                   .raced = Raced(),
                   .secondsLeft = CountDownPVP::Instance().SecondsLeft(),
                   .isWalkover = claim.isWalkover,
                   .claimantHasLoaded = claimant.properties.Get(wire::playerLoadedLevel),
                   .sinceSetOut = setOutAt.Until(Moment::Now())};
    if (seenHereAt) facts.cameAfter = setOutAt.Until(*seenHereAt);
    for (const VictoryPoint* point : FindAll<VictoryPoint>()) {
        const float goalX = point->Position().x;
        if (point->currentPoint != TypePoint::Victory || std::abs(facts.claimant.x - goalX) > goalReach)
            continue;
        facts.isAtGoal = true;
        facts.shortestRace = Seconds(std::abs(goalX - startX) / (FastestRun() * shortCuts));
    }
    // The claim comes from where the claimant stands now, which may be a place that it never published.
    course.Follow(claimant.properties.Get(wire::playerPosition), Moment::Now());
    facts.courseHolds = course.Holds();
    return facts;
}

void WinClaims::OnPlayerPropertiesUpdate(const wire::Player& player, const wire::Properties& changes) {
    if (IsMe(player.actor) && changes.Get(wire::playerLoadedLevel) && !seenHereAt) seenHereAt = Moment::Now();
    if (!IsMe(player.actor) && changes.Has(wire::playerPosition))
        course.Follow(changes.Get(wire::playerPosition), Moment::Now());
}

void WinClaims::OnRemoteCall(const wire::RemoteCall& call, int sender) {
    if (call.name == wire::heathBarBossActive.name && !IsMe(sender) && beganAt && !otherInRingAt)
        otherInRingAt = Moment::Now();
}

void WinClaims::Claim(int actor) {
    if (outcome) return;
    // A walkover claimed while this device's connection was gone, and after the other player could have
    // waited for its return in vain, is not for this device to dispute. A claim in a shorter absence is
    // judged as any.
    if (!IsMe(actor) && ArenaRooms().IsAway(MyActor()) && WasGoneForAWalkover()) {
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
