/*
 * Holds properties and remote calls against the keys in the header, where name, type and range
 * must all agree; what no key describes is refused. The Allowed functions differ only in the keys
 * that they pass to AllAmong or Matches. Texts also go through PlainLetters, a strict UTF-8
 * decoder that the two name checks share.
 */
#include "wire/vocabulary.h"

#include <algorithm>

namespace wire {
namespace {

constexpr Key<int> itemKind{"item kind", 1, 8};
constexpr Key<float> itemDamage{"damage", 0, 10};
constexpr Key<float> slowing{"change of speed", -10, 0};

// Written so that a number which is not one fails too.
bool Within(double number, const auto& key) { return number >= key.lowest && number <= key.highest; }

// The type must be exact: an int does not pass for a float key. For a text the range limits its
// length in bytes, not letters.
template <class T>
bool Fits(const Value& value, const Key<T>& key) {
    const T* typed = std::get_if<T>(&value);
    if constexpr (std::is_same_v<T, std::string>) {
        return typed && IsPlainName(*typed) && Within(typed->size(), key);
    } else {
        return typed && Within(*typed, key);
    }
}

// The order of the properties does not matter, and an empty set passes.
bool AllAmong(const Properties& properties, const auto&... keys) {
    return std::ranges::all_of(properties, [&](const Property& property) {
        return ((property.name == keys.name && Fits(property.value, keys)) || ...);
    });
}

// The count is compared before any argument is read, so the iterator cannot run past the end. The
// fold goes from left to right, which pairs each range with the argument in its place.
template <class... Arguments>
bool Matches(const RemoteCall& call, const CallKey<Arguments...>& key, const Key<Arguments>&... ranges) {
    [[maybe_unused]] auto argument = call.arguments.begin();
    return call.name == key.name && call.arguments.size() == sizeof...(ranges) &&
           (Fits(*argument++, ranges) && ...);
}

}  // namespace

bool AllowedForOneself(const Properties& changes) {
    return AllAmong(changes, playerPosition, isPlayerReady, playerLoadedLevel, playerLives, playerMaxLives,
                    playerHealthBoss, playerIdHero, playerPoint, playerCheckWin, playerCheckLose,
                    maxItemSkill, avatarDefault, score, scoreBonus, playerLevelHero, playerLevelMap,
                    nameItemSkill, facebookName);
}

bool AllowedForAnother(const Properties& changes) {
    // The range from 0 to 0 lets a player set another's two counters back to zero, and to nothing
    // else.
    return AllAmong(changes, Key<int>{playerCheckWin.name, 0, 0}, Key<int>{playerCheckLose.name, 0, 0});
}

bool AllowedAsRoom(const Properties& properties) {
    // The map must be given; the other two may be left out.
    return properties.Has(randomMap) && AllAmong(properties, creatorPoints, randomMap, startTime);
}

bool AllowedForRoom(const Properties& changes) { return AllAmong(changes, startTime); }

bool AllowedCall(const RemoteCall& call, int sender) {
    // Lowest and highest are both the sender, so no one can call in another's name: from actor 2,
    // a first argument of 1 fails.
    const Key<int> self{"sender", static_cast<double>(sender), static_cast<double>(sender)};
    return Matches(call, throwSkill, self, itemKind, itemDamage) ||
           Matches(call, slowPotionActive, self, slowing) || Matches(call, posion, self, itemDamage) ||
           Matches(call, goodSkillProgressbar, self) || Matches(call, badSkillProgressbar, self) ||
           Matches(call, remendyPotion, self) || Matches(call, heathBarBossActive, self) ||
           Matches(call, sendPlayAgain, self) || Matches(call, speedPotionActive) ||
           Matches(call, holyWater) || Matches(call, loadScene);
}

namespace {

bool TurnsDirection(char32_t letter) {
    return letter == 0x061c || letter == 0x200e || letter == 0x200f ||
           (letter >= 0x202a && letter <= 0x202e) || (letter >= 0x2066 && letter <= 0x2069);
}

bool IsControl(char32_t letter) { return letter < ' ' || (letter >= 0x7f && letter <= 0x9f); }

// The number of letters, or nothing when the text is not plain.
std::optional<int> PlainLetters(std::string_view text) {
    int letters = 0;
    for (size_t at = 0; at < text.size(); ++letters) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // A continuation byte cannot lead, 0xc0 and 0xc1 could only begin an overlong form, and
        // from 0xf5 on the value would lie beyond Unicode. All of these get length 0.
        const size_t length = lead < 0x80                   ? 1
                              : lead >= 0xc2 && lead < 0xe0 ? 2
                              : lead >= 0xe0 && lead < 0xf0 ? 3
                              : lead >= 0xf0 && lead < 0xf5 ? 4
                                                            : 0;
        if (length == 0 || at + length > text.size()) return std::nullopt;
        // The mask keeps the lead's own bits of the letter. For 0xc3 0xa9 it is 0x1f, which leaves
        // 3, and the next byte adds 0x29: 3 << 6 | 0x29 is 0xe9.
        char32_t letter = length == 1 ? lead : lead & (0x7f >> length);
        for (size_t next = 1; next < length; ++next) {
            const auto part = static_cast<unsigned char>(text[at + next]);
            if ((part & 0xc0) != 0x80) return std::nullopt;
            letter = letter << 6 | (part & 0x3f);
        }
        // The least value that needs each length. A smaller one is an overlong spelling, which
        // would let one letter be written in several ways.
        const char32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (letter < shortest[length] || letter > 0x10ffff || (letter >= 0xd800 && letter <= 0xdfff) ||
            IsControl(letter) || TurnsDirection(letter)) {
            return std::nullopt;
        }
        at += length;
    }
    return letters;
}

}  // namespace

// Only the presence of a count is asked for, so an empty text is plain. The size is in bytes.
bool IsPlainName(std::string_view text) { return text.size() <= longestName && PlainLetters(text); }

// Counts code points: fourteen letters of two bytes each pass, though they take 28 bytes.
bool IsShownName(std::string_view text) {
    const auto letters = PlainLetters(text);
    return letters && *letters >= 1 && *letters <= longestShownName;
}

}  // namespace wire
