/*
 * Switches on one random picture, and among the heroes only the one named after the HERO_SELECT
 * setting.
 */
#include "level/loading/loading_scene_random.h"

#include "core/data/keys.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"

void LoadingSceneRandom::Describe(Schema<LoadingSceneRandom>& schema) {
    schema.Required("lisSkeleton", &LoadingSceneRandom::lisSkeleton)
        .Required("listPlayerAnim", &LoadingSceneRandom::listPlayerAnim);
}

void LoadingSceneRandom::OnStart() {
    // The other pictures are not switched off, so they have to start inactive.
    Random::Pick(lisSkeleton)->SetActive(true);

    // Replaces a stored 0 by hero 1 and saves it before the name is built.
    if (Settings::GetInt(UtilsLocal::HERO_SELECT) == 0) Settings::SetInt(UtilsLocal::HERO_SELECT, 1);
    const std::string selected = Numbered("PlayerAnim", Settings::GetInt(UtilsLocal::HERO_SELECT));
    for (const auto& hero : listPlayerAnim) hero->SetActive(hero->name == selected);
}
