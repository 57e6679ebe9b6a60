#pragma once

#include "engine/scene/component.h"

// Makes its object and everything below it part of the interface: laid out as Screen says, and drawn over the
// world. The outermost canvas is as large as the screen.
class Canvas : public Component {
public:
    // Higher is drawn later, and below zero lies behind the world. It adds to that of an outer canvas.
    int sortOrder = 0;

    static void Describe(Schema<Canvas>& schema);

    void OnEnable() override { FitScreen(); }
    void OnFrame() override { FitScreen(); }

private:
    void FitScreen();
};

// Cuts off whatever its object and those below it draw outside its rectangle.
class Clip : public Component {};
