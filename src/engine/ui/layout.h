#pragma once

#include "engine/scene/component.h"

class Data;

// Lines up the active children of its object by their sizes, and gives the object the size of the whole.
// Its pivot therefore says which way it grows.
class Layout : public Component {
public:
    enum class Kind { Row, Column, Grid };

    Kind kind = Kind::Column;
    int columns = 1;  // of a grid, whose cells are as large as its largest child
    Vec2 spacing{};
    Vec2 padding{};

    static void Describe(Schema<Layout>& schema);

    // Happens every frame; call it to know the places at once.
    void Arrange();

    void OnEnable() override { Arrange(); }
    void OnLateFrame() override { Arrange(); }
};

void Read(const Data& data, Layout::Kind& kind);
