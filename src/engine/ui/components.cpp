/*
 * Lists the interface's component types as template arguments of one static object, whose
 * constructor runs without any call.
 */
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/text_field.h"
#include "engine/ui/toggle.h"

namespace {
const Components<Button, Control, Image, Label, Layout, ScrollList, TextField, Toggle, TouchShield> interface;
}
