#pragma once

#include "engine/scene/singleton.h"

// The badge of the world map's hero button.
class ButtonHeroNotif : public Singleton<ButtonHeroNotif> {
public:
    static void Describe(Schema<ButtonHeroNotif>& schema);

    void HandleNotif();

    void OnStart() override { HandleNotif(); }

private:
    Ref<SceneObject> notif;
};
