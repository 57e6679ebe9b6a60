/*
 * Names the colour as the one field in a Drawable's schema.
 */
#include "engine/render/drawable.h"

#include "engine/scene/schema.h"

void Drawable::Describe(Schema<Drawable>& schema) { schema.Field("color", &Drawable::color); }
