#pragma once

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Puts a marker on each stop of a road. The markers' template is given $number.
class LevelTrail : public Component {
public:
    static void Describe(Schema<LevelTrail>& schema);

    void OnCreate() override;

private:
    int first = 1;
    std::vector<Vec2> stops;
    Template marker;
    Template lastMarker;  // for the last stop, if that differs
};
