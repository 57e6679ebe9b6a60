/*
 * The quit button only publishes the surrender; its handler neither closes the menu nor leaves the
 * scene.
 */
#include "arena/match/dialog_quit_game.h"

#include "arena/network/publish.h"
#include "engine/scene/schema.h"

void DialogQuitGame::Describe(Schema<DialogQuitGame>& schema) {
    schema.Handler("ButtonQuitGame", &DialogQuitGame::ButtonQuitGame);
}

void DialogQuitGame::ButtonQuitGame() { Arena::PublishSurrender(); }
