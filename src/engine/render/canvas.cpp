/*
 * Gives a canvas the layout size of the screen, unless another canvas lies above it.
 */
#include "engine/render/canvas.h"

#include "engine/render/screen.h"
#include "engine/scene/schema.h"

void Canvas::Describe(Schema<Canvas>& schema) { schema.Field("sortOrder", &Canvas::sortOrder); }

void Canvas::FitScreen() {
    const SceneObject* parent = Object().Parent();
    if (!parent || !parent->FindInParents<Canvas>()) Object().SetSize(Screen::LayoutSize());
}
