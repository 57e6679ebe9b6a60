/*
 * Turns a wanted direction into a horizontal force on the controller, at a speed that named
 * modifiers can change. The direction comes from the controls through HandleInput or from
 * WalkerBrain through SetHorizontalMove; both write the same value, so the later one counts.
 * ProcessAbility then counts down the modifiers, works out the speed and lets Stride bring the
 * velocity towards it. WalkerBrain looks for walls and ledges and turns the character before it
 * passes the facing on as the direction.
 */
#include "kit/character/horizontal_movement.h"

#include "engine/scene/schema.h"
#include "kit/character/character_controller.h"

namespace {

constexpr float deadZone = 0.1f;
constexpr float ledgeDepth = 0.6f;

}  // namespace

void HorizontalMovement::Describe(Schema<HorizontalMovement>& schema) {
    schema.Extends<CharacterAbility>()
        .Field("walkSpeed", &HorizontalMovement::walkSpeed)
        .Field("move", &HorizontalMovement::move)
        .Field("turnsCharacter", &HorizontalMovement::turnsCharacter)
        .Shown("movementSpeed", &HorizontalMovement::movementSpeed)
        .Shown("speed", &HorizontalMovement::speedInUse);
}

void HorizontalMovement::OnCreate() {
    CharacterAbility::OnCreate();
    speedInUse = movementSpeed = walkSpeed;
}

void HorizontalMovement::SetSpeedModifier(std::string_view name, SpeedModifier modifier) {
    RemoveSpeedModifier(name);
    modifiers.emplace_back(name, modifier);
    speedInUse = Speed();
}

void HorizontalMovement::RemoveSpeedModifier(std::string_view name) {
    std::erase_if(modifiers, [&](const auto& each) { return each.first == name; });
    speedInUse = Speed();
}

bool HorizontalMovement::HasSpeedModifier(std::string_view name) const {
    return std::ranges::any_of(modifiers, [&](const auto& each) { return each.first == name; });
}

// The amounts are summed before the factors apply, so the order of the modifiers makes no
// difference. An own speed of 2 with +1 and a factor of 1.5 gives 4.5; with -3 instead of +1 the
// sum is negative, so the result is 0.
float HorizontalMovement::Speed() const {
    float amount = movementSpeed, factor = 1;
    for (const auto& [name, modifier] : modifiers) {
        amount += modifier.amount;
        factor *= modifier.factor;
    }
    const float speed = amount * factor;
    return std::signbit(speed) == std::signbit(movementSpeed) ? speed : 0;
}

void HorizontalMovement::CountDownModifiers() {
    const Seconds frame{Time::Delta()};
    std::erase_if(modifiers, [&](auto& each) {
        std::optional<Seconds>& left = each.second.lasting;
        return left && (*left -= frame) <= 0s;
    });
}

void HorizontalMovement::HandleInput(const Controls& controls) { move = controls.movement.x; }

void HorizontalMovement::ProcessAbility() {
    CountDownModifiers();
    speedInUse = Speed();
    // A character that cannot act wants speed 0, so it brakes through Stride like one whose stick
    // is let go.
    const float direction = CanAct() && std::abs(move) > deadZone ? move : 0;
    const Motion& motion = controller->motion;
    controller->SetHorizontalForce(
        Stride(motion.velocity.x, direction * speedInUse, motion.IsGrounded(), Time::Delta()));
    if (turnsCharacter) character->Face(direction);

    using enum Character::Movement;
    if (motion.IsGrounded()) {
        character->movement = direction * speedInUse != 0 ? Walking : Idle;
    } else if (character->movement != Jumping) {
        character->movement = Falling;
    }
}

void WalkerBrain::Describe(Schema<WalkerBrain>& schema) {
    schema.Needs<HorizontalMovement>().Field("turnsAtLedges", &WalkerBrain::turnsAtLedges);
}

void WalkerBrain::OnFrame() {
    auto& character = Get<Character>();
    const Motion& motion = Get<CharacterController>().motion;
    const float side = character.Facing();
    const bool atWall = side > 0 ? motion.blockedRight : motion.blockedLeft;
    const bool atLedge = turnsAtLedges && motion.IsGrounded() && IsAtLedge(side);
    if ((atWall || atLedge) && !character.IsDead()) character.Face(-side);
    // The facing is read again here, so a turn made just above counts in the same frame.
    Get<HorizontalMovement>().SetHorizontalMove(character.Facing());
}

bool WalkerBrain::IsAtLedge(float side) const {
    const Rect box = Get<CharacterController>().motion.Box();
    // The ray starts 0.3 above the leading foot and ends 0.3 below it, so a floor up to 0.3 lower
    // is no ledge.
    const Vec2 toe{side > 0 ? box.max.x : box.min.x, box.min.y + ledgeDepth / 2};
    return !Physics::Raycast(toe, {0, -1}, ledgeDepth, Layers::ground | Layers::oneWay);
}
