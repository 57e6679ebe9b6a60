#pragma once

#include "engine/game_wide.h"
#include "engine/scene/component.h"

namespace online {
struct Notification;
}

// Starts the push service. Notifications change nothing in the game.
class PushManager : public Component {
public:
    static inline Ref<PushManager>& Instance = GameWide<Ref<PushManager>>();

    void OnCreate() override;

    static void HandleNotificationReceived(const online::Notification& notification);
    static void HandleNotificationOpened(const online::Notification& notification);
};
