#pragma once

#include "engine/render/renderer.h"
#include "engine/render/software_target.h"

// The running game's current frame, drawn without a window.
class Screenshot {
public:
    Screenshot() { renderer.Draw(); }

    const Bitmap& Picture() const { return target.Picture(); }
    int DrawCalls() const { return renderer.DrawCalls(); }
    // Throws when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const { ::SavePng(Picture(), file); }

private:
    SoftwareTarget target;
    Renderer renderer{target};
};
