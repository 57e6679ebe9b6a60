#pragma once

#include "engine/scene/component.h"
#include "wire/room_messages.h"

class Image;
class Label;

// One player's card in the lobby's match panel.
class PlayerInfoLobby : public Component {
public:
    static void Describe(Schema<PlayerInfoLobby>& schema);

    // Shows what the player has published, or that there is nothing yet.
    void Initialize(const wire::Player& player);

    // Publishes all that the local player brings into the room.
    static void SavePlayerInfo();
    static int GetNumberBooster();

private:
    Ref<Label> PlayerNameText, textPoint, textLevelHero, textLevelMap;
    Ref<Image> Avatar;
    Ref<SceneObject> details, iconLoading;
};
