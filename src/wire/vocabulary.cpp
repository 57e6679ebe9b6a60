#include "wire/vocabulary.h"

#include <algorithm>

namespace wire {
namespace {

constexpr Key<int> itemKind{"item kind", 1, 8};
constexpr Key<float> itemDamage{"damage", 0, 10};
constexpr Key<float> slowing{"change of speed", -10, 0};

// Written so that a number which is not one fails too.
bool Within(double number, const auto& key) { return number >= key.lowest && number <= key.highest; }

template <class T>
bool Fits(const Value& value, const Key<T>& key) {
    const T* typed = std::get_if<T>(&value);
    if constexpr (std::is_same_v<T, std::string>) {
        return typed && IsPlainName(*typed) && Within(typed->size(), key);
    } else {
        return typed && Within(*typed, key);
    }
}

bool AllAmong(const Properties& properties, const auto&... keys) {
    return std::ranges::all_of(properties, [&](const Property& property) {
        return ((property.name == keys.name && Fits(property.value, keys)) || ...);
    });
}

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
    return AllAmong(changes, Key<int>{playerCheckWin.name, 0, 0}, Key<int>{playerCheckLose.name, 0, 0});
}

bool AllowedAsRoom(const Properties& properties) {
    return properties.Has(randomMap) && AllAmong(properties, creatorPoints, randomMap, startTime);
}

bool AllowedForRoom(const Properties& changes) { return AllAmong(changes, startTime); }

bool AllowedCall(const RemoteCall& call, int sender) {
    const Key<int> self{"sender", static_cast<double>(sender), static_cast<double>(sender)};
    return Matches(call, throwSkill, self, itemKind, itemDamage) ||
           Matches(call, slowPotionActive, self, slowing) || Matches(call, posion, self, itemDamage) ||
           Matches(call, goodSkillProgressbar, self) || Matches(call, badSkillProgressbar, self) ||
           Matches(call, remendyPotion, self) || Matches(call, heathBarBossActive, self) ||
           Matches(call, sendPlayAgain, self) || Matches(call, speedPotionActive) ||
           Matches(call, holyWater) || Matches(call, loadScene);
}

bool IsPlainName(std::string_view text) {
    return text.size() <= longestName &&
           std::ranges::none_of(text, [](unsigned char letter) { return letter < ' '; });
}

}  // namespace wire
