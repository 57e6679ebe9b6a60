/*
 * Plays an arrow's sound on press only if the list can still turn that way.
 */
#include "meta/navigation/button_sound_mouse_down.h"

#include "engine/scene/schema.h"
#include "engine/ui/scroll_list.h"

namespace {

// Pages count from 0, so this fits a list of five and has to change with it.
constexpr int lastPage = 4;

}  // namespace

void ButtonSoundMouseDown::Describe(Schema<ButtonSoundMouseDown>& schema) {
    schema.Extends<Button>()
        .Required("soundFX", &ButtonSoundMouseDown::soundFX)
        .Required("index", &ButtonSoundMouseDown::index)
        .Required("pages", &ButtonSoundMouseDown::pages);
}

void ButtonSoundMouseDown::OnPress(const Pointer&) {
    if (index == Arrow::Previous ? pages->Page() > 0 : pages->Page() < lastPage) Audio::Play(soundFX);
}
