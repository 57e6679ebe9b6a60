/*
 * Judges the other player's item calls by what that player's card allows. ReadCard takes the kind,
 * the strengths and, until the match is under way, the number of uses. Uses then spends one of
 * them and notes which effects may follow, and Follows strikes each one off as it comes. A refused
 * claim spends nothing and leaves the expected effects as they were.
 */
#include "arena/items/opponent_items.h"

#include "arena/network/player_element_pvp.h"
#include "base/log.h"
#include "base/text.h"
#include "wire/vocabulary.h"

namespace {

using Kind = TypeItemSkillPlayer;
using Sequel = OpponentItems::Sequel;

// The relay may bring two uses a little closer together than they were made.
constexpr Seconds lateness = 1s;

Kind KindShownBy(std::string_view sprite) {
    for (int kind = int(Kind::Stone); kind <= int(Kind::RemendyPotion); ++kind) {
        if (sprite == PlayerElementPVP::BoosterSprite(kind)) return Kind(kind);
    }
    return Kind::Null;
}

constexpr std::string_view faultNames[] = {"another item than its own", "more items than it had",
                                           "an item before its rest was over",
                                           "an effect that no item began"};

}  // namespace

void OpponentItems::ReadCard(const wire::Properties& card) {
    kind = KindShownBy(card.Get(wire::nameItemSkill));
    strengths = BoosterUtils::StrengthsOf(card.Get(wire::playerIdHero),
                                          ParseInt(card.Get(wire::playerLevelHero)).value_or(0));
    // Later cards still renew the kind and the strengths, but cannot refill the uses.
    if (!isUnderWay) usesLeft = card.Get(wire::maxItemSkill);
}

bool OpponentItems::Uses(Kind used, double now) {
    if (used != kind || kind == Kind::Null) return Refuse(Fault::OtherKind);
    if (usesLeft <= 0) return Refuse(Fault::NoUseLeft);
    // A stone rests 5 s, so after a use at 10.0 the next one counts from 14.0 on.
    if (lastUse && now - *lastUse < (CooldownOf(kind) - lateness).count()) return Refuse(Fault::TooSoon);
    --usesLeft;
    lastUse = now;
    // Effects still owed by the previous use lapse here.
    expected.reset();
    if (kind == Kind::SlowPotion) expected.set(size_t(Sequel::Slow));
    if (kind == Kind::Poision) expected.set(size_t(Sequel::Poison));
    if (kind == Kind::SpeedPotion || kind == Kind::HolyWater) expected.set(size_t(Sequel::GoodBar));
    return true;
}

bool OpponentItems::Follows(Sequel sequel) {
    if (!expected.test(size_t(sequel))) return Refuse(Fault::Unasked);
    expected.reset(size_t(sequel));
    // The bar becomes due only once its slow or poison has come; sent straight after the use, it
    // is refused.
    if (sequel == Sequel::Slow || sequel == Sequel::Poison) expected.set(size_t(Sequel::BadBar));
    return true;
}

bool OpponentItems::Refuse(Fault fault) {
    if (!logged.test(size_t(fault))) {
        logged.set(size_t(fault));
        Log::Warning("The other player claimed {}; that is ignored", faultNames[size_t(fault)]);
    }
    return false;
}
