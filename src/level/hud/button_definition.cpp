/*
 * Connects two buttons to scene loads: one opens the world map, the other loads the current scene
 * again by its build index.
 */
#include "level/hud/button_definition.h"

#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"

void ButtonDefinition::Describe(Schema<ButtonDefinition>& schema) {
    schema.Handler("ButtonMenu", &ButtonDefinition::ButtonMenu)
        .Handler("ButtonReplay", &ButtonDefinition::ButtonReplay);
}

void ButtonDefinition::ButtonMenu() { Scenes::Load("WorldMap"); }

void ButtonDefinition::ButtonReplay() { Scenes::Load(Scenes::BuildIndex()); }
