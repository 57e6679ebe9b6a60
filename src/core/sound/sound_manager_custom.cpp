/*
 * Applies the stored music and sound switches once, at the start: a stored 1 means off, and other
 * values mean on.
 */
#include "core/sound/sound_manager_custom.h"

#include "core/data/keys.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"

void SoundManagerCustom::Describe(Schema<SoundManagerCustom>& schema) {
    schema.Field("bgMusic", &SoundManagerCustom::bgMusic);
}

void SoundManagerCustom::OnStart() {
    if (bgMusic) bgMusic->mute = Settings::GetInt(UtilsLocal::MUSIC) == 1;
    Audio::SetEffectsOn(Settings::GetInt(UtilsLocal::SOUND) != 1);
}
