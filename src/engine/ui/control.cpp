/*
 * Describes the fields of a control and converts between its own coordinates and the world's.
 */
#include "engine/ui/control.h"

#include "engine/scene/schema.h"

void Control::Describe(Schema<Control>& schema) {
    schema.Field("interactable", &Control::interactable)
        .Field("keys", &Control::keys)
        .Field("slides", &Control::slides)
        .Shown("held", &Control::IsHeld);
}

Vec2 Control::Centre() const { return Object().WorldTransform().Apply(Object().LocalRect().Centre()); }

// The reverse of the step in Centre: the world centre comes back as the centre of LocalRect, but
// for rounding.
Vec2 Control::ToLocal(Vec2 position) const { return Object().WorldTransform().Inverse().Apply(position); }
