/*
 * Carries old ownership flags over to present hero ids, a second after start: a 1 stored under
 * "PlayerUnlocked2" unlocks hero 7 through the data store.
 */
#include "core/data/update_version_old.h"

#include "core/data/connect_data.h"
#include "engine/storage/settings.h"

namespace {

constexpr auto migrationDelay = 1s;
// The old version's eighth hero has no successor.
constexpr std::pair<int, int> heroIdByOldNumber[] = {{1, 1}, {2, 7}, {3, 2}, {4, 5}, {5, 3}, {6, 4}, {7, 6}};

}  // namespace

void UpdateVersionOld::OnStart() {
    if (Settings::GetInt(UPDATE_HERO_ONCE_TIME) == 0) Run(UpdatePlayerOld());
}

Routine UpdateVersionOld::UpdatePlayerOld() {
    co_await Wait(migrationDelay);
    for (const auto& [oldNumber, id] : heroIdByOldNumber) {
        if (Settings::GetInt(Numbered(UtilsLocal::HERO_UNLOCK, oldNumber)) == 1)
            UtilsLocal::Cn->UnlockNewHero(id);
    }
    // Written last, so a run that ends before this line is tried again at the next start.
    Settings::SetInt(UPDATE_HERO_ONCE_TIME, 1);
}
