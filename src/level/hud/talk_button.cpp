/*
 * Looks at the player every late frame and shows the button while its activation has a zone.
 */
#include "level/hud/talk_button.h"

#include "engine/scene/schema.h"
#include "kit/level/level_manager.h"
#include "kit/zones/button_activated.h"

void TalkButton::Describe(Schema<TalkButton>& schema) { schema.Required("button", &TalkButton::button); }

void TalkButton::OnLateFrame() {
    // A player without this component counts as one outside any zone.
    const auto* activation = LevelManager::Instance().Player().Find<CharacterButtonActivation>();
    button->SetActive(activation && activation->zone);
}
