/*
 * Converts the owned-hero list between its saved text and records, and fits it to the hero table.
 * Parse and ToText mirror each other, so a change to the form must be made in both. Complete then
 * fills the gaps.
 */
#include "core/data/owned_heroes.h"

#include <algorithm>

#include "base/log.h"
#include "base/text.h"
#include "core/data/keys.h"

using UtilsLocal::LineSeparate, UtilsLocal::WordSeparate;

namespace {

std::optional<HeroUse> ParseEntry(std::string_view text) {
    const auto fields = Split(text, WordSeparate);
    if (fields.size() < 3) return std::nullopt;
    const auto id = ParseInt(fields[0]), level = ParseInt(fields[1]), unlock = ParseInt(fields[2]);
    if (!id || !level || !unlock) return std::nullopt;
    // A level outside 1 to 10 is pulled to the nearer bound, so "3|14|1" gives hero 3 at level 10.
    // An owned field other than 1 counts as not owned.
    return HeroUse{*id, std::clamp(*level, 1, maxHeroLevel), *unlock == 1};
}

}  // namespace

std::vector<HeroUse> OwnedHeroes::Parse(std::string_view text) {
    std::vector<HeroUse> heroes;
    for (const std::string_view piece : Split(text, LineSeparate)) {
        if (const auto hero = ParseEntry(piece))
            heroes.push_back(*hero);
        else if (!Trim(piece).empty())
            Log::Warning("The saved hero \"{}\" cannot be read and is left out", piece);
    }
    return heroes;
}

std::string OwnedHeroes::ToText(std::span<const HeroUse> heroes) {
    std::string text;
    for (const auto& [id, level, unlock] : heroes)
        text += fmt::format("{}{}{}{}{}{}", id, WordSeparate, level, WordSeparate, unlock, LineSeparate);
    return text;
}

std::vector<HeroUse> OwnedHeroes::Complete(std::vector<HeroUse> saved,
                                           std::span<const CharacterDetail> table) {
    std::vector<HeroUse> heroes;
    for (const CharacterDetail& row : table) {
        const auto isThisHero = [&](const HeroUse& entry) { return entry.Id == row.IdHero; };
        const auto found = std::ranges::find_if(saved, isThisHero);
        heroes.push_back(found != saved.end() ? *found : HeroUse{row.IdHero, 1, row.IdHero == starterHero});
        // Removes duplicates of this id too, so the first saved entry wins and only heroes unknown
        // to the table remain for the end.
        std::erase_if(saved, isThisHero);
    }
    heroes.insert(heroes.end(), saved.begin(), saved.end());
    return heroes;
}
