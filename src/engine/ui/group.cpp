/*
 * Asks the groups from an object up to its root for a flag, and stops at the first that has it
 * off.
 */
#include "engine/ui/group.h"

#include "engine/scene/schema.h"

void Group::Describe(Schema<Group>& schema) {
    schema.Field("interactable", &Group::interactable).Field("blocksTouches", &Group::blocksTouches);
}

bool Group::AllAround(const SceneObject& object, bool Group::*flag) {
    const Group* group = object.Find<Group>();
    // An object without a group forbids nothing.
    if (group && !(group->*flag)) return false;
    return !object.Parent() || AllAround(*object.Parent(), flag);
}
