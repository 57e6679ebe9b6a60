#pragma once

#include <typeinfo>

#include "engine/scene/template.h"

// A template whose root carries that component. As a field it is checked for it when the scene loads.
template <class Needed>
struct TemplateWith : Template {};

void ReadTemplateWith(const Data& data, Template& value, const std::type_info& component);

template <class Needed>
void Read(const Data& data, TemplateWith<Needed>& value) {
    ReadTemplateWith(data, value, typeid(Needed));
}
