#pragma once

#include <bitset>
#include <optional>

#include "arena/items/booster_utils.h"
#include "arena/items/item_kind.h"
#include "wire/properties.h"

// What the other player's item can really do, against which the calls that it sends are judged: its own kind
// only, no more uses than it brought into the match, each after its cooldown, and each with what follows it
// once. Strengths come from the item table by that player's hero, never from a message.
class OpponentItems {
public:
    // What an honest device sends after a use, once: the slow or the poison after the thrown potion has
    // landed, and the bar of the effect.
    enum class Sequel { Slow, Poison, GoodBar, BadBar, count };

    // Read again until the match begins, since a rematch lends new uses.
    void ReadCard(const wire::Properties& card);
    void Begin() { isUnderWay = true; }

    // False, and the first of each kind of fault logged, when that player could not have used its item at
    // that moment (in seconds of this device's clock).
    bool Uses(TypeItemSkillPlayer used, double now);
    bool Follows(Sequel sequel);

    const BoosterUtils::Strengths& Strengths() const { return strengths; }

private:
    enum class Fault { OtherKind, NoUseLeft, TooSoon, Unasked, count };
    bool Refuse(Fault fault);

    TypeItemSkillPlayer kind = TypeItemSkillPlayer::Null;
    BoosterUtils::Strengths strengths;
    int usesLeft = 0;
    bool isUnderWay = false;
    std::optional<double> lastUse;
    std::bitset<size_t(Sequel::count)> expected;
    std::bitset<size_t(Fault::count)> logged;
};
