/*
 * Subscribes one object twice to a signal and checks that each Disconnect takes away a single
 * subscription.
 */
#include "core/events/relay.h"

#include <gmock/gmock.h>

#include "engine/scene/scene_object.h"
#include "support/game.h"

using testing::ElementsAre;

namespace {

TEST(Relay, AListenerThatSubscribedTwiceHearsTwiceAndOneUnsubscribeLeavesOne) {
    auto game = Launch();
    const SceneObject& owner = SceneObject::Create("Listener");
    std::vector<int> heard;
    for (int time = 0; time < 2; ++time)
        Relay::dlgUpdateHero.Connect(owner, [&heard](int hero) { heard.push_back(hero); });
    // Both subscriptions hear 3, the one left hears 4, and nobody hears 5, which gives 3, 3, 4.
    Relay::OnUpdateHero(3);
    Relay::dlgUpdateHero.Disconnect(owner);
    Relay::OnUpdateHero(4);
    Relay::dlgUpdateHero.Disconnect(owner);
    Relay::OnUpdateHero(5);
    Relay::OnLoginFacebook(true);
    EXPECT_THAT(heard, ElementsAre(3, 3, 4));
}

}  // namespace
