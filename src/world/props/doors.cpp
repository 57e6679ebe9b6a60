/*
 * Portals find their partner once, at the start, through a table of names and their rank from left
 * to right; a touch then teleports the hero to where the partner is at that moment. Another
 * component activates a hidden object when the hero enters. The barred door gives way only while
 * the shared isOpened flag is true, and each door that starts sets that flag back to false.
 */
#include "world/props/doors.h"

#include "engine/anim/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/scenes.h"
#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"
#include "kit/effect.h"

namespace {

// One direction of travel, so a pair of portals takes two rows.
struct Passage {
    std::string_view from, to;
    float sidestep;  // so that the hero does not arrive inside the other portal
};

// Entering Door1 puts the hero 2 to the right of Door2; going back puts him 1 to the left of
// Door1.
constexpr Passage passages[] = {
    {"Door1", "Door2", 2},
    {"Door2", "Door1", -1},
    {"Door3", "Door4", 2},
    {"Door4", "Door3", -1},
};

constexpr auto openingTime = 0.5s;

// From left to right, which is not the order of their making when one rides on a platform.
std::vector<MagicDoor*> PortalsNamed(std::string_view name) {
    auto portals = FindAll<MagicDoor>();
    std::erase_if(portals, [name](const MagicDoor* portal) { return portal->Object().name != name; });
    // Both ends of a pair sort the same way, which makes ranks comparable. Portals with equal x
    // keep the order in which they were found.
    std::ranges::stable_sort(portals, {}, [](const MagicDoor* portal) { return portal->Position().x; });
    return portals;
}

}  // namespace

void MagicDoor::Describe(Schema<MagicDoor>& schema) { schema.Field("effect", &MagicDoor::effect); }

void MagicDoor::OnStart() {
    // Throws every time, so the lines after each check can rely on a valid passage and place.
    const auto refuse = [this](const std::string& problem) {
        throw DataError(Scenes::Name() + ": " + Object().Path() + ": " + problem);
    };
    const auto* passage = std::ranges::find(passages, Object().name, &Passage::from);
    if (passage == std::end(passages)) refuse("a portal is named Door1 to Door4");
    const auto namesakes = PortalsNamed(passage->from);
    const auto partners = PortalsNamed(passage->to);
    // The second Door1 from the left has place 1 and gets the second Door2 from the left. With
    // only one Door2 there, it is refused.
    const auto place = std::size_t(std::ranges::find(namesakes, this) - namesakes.begin());
    if (place >= partners.size()) refuse("there is no " + std::string(passage->to));
    partner = partners[place];
    exitOffset = {passage->sidestep, 0};
}

void MagicDoor::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Player")) return;
    ShowEffect(effect, other.Position());
    other.Get<CharacterController>().Teleport(Destination());
    // The hero has moved by now, so this second effect appears at the exit.
    ShowEffect(effect, other.Position());
}

void MagicDoorIn::Describe(Schema<MagicDoorIn>& schema) { schema.Required("root", &MagicDoorIn::root); }

void MagicDoorIn::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Player")) root->SetActive(true);
}

void Door::Describe(Schema<Door>& schema) { schema.Needs<Animator, Collider>().Field("sound", &Door::sound); }

void Door::OnCollisionEnter(Collider& other) {
    if (!isOpened || !other.HasTag("Player")) return;
    Get<Animator>().SetTrigger("Open");
    Audio::Play(sound);
    // The collider stays for half a second while the opening animation plays, and only then lets
    // the hero through.
    After(openingTime, [this] { Get<Collider>().SetEnabled(false); });
}
