#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/data/records.h"

// The owned-hero list in its stored form, "id|level|owned#" for each hero: "1|2|1#2|1|0#".
namespace OwnedHeroes {

// Pieces that cannot be read are logged and left out.
std::vector<HeroUse> Parse(std::string_view text);
std::string ToText(std::span<const HeroUse> heroes);

// One entry for each hero of the table, in its order: the saved one, or that of a hero never played. Saved
// heroes that the table does not know follow at the end, so that an older build loses none of a newer one's.
std::vector<HeroUse> Complete(std::vector<HeroUse> saved, std::span<const CharacterDetail> table);

}  // namespace OwnedHeroes
