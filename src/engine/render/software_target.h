#pragma once

#include <filesystem>

#include "engine/render/render_target.h"

// Draws into memory, without a window. It filters and blends as OpenGL does, which SDL's own software
// renderer does not, so a screenshot shows what a player sees.
class SoftwareTarget : public RenderTarget {
public:
    std::unique_ptr<Texture> MakeTexture(glm::ivec2 size) override;
    void Show(glm::ivec2 size, Color background, std::span<const Batch> batches) override;

    const Bitmap& Picture() const { return picture; }

private:
    Bitmap picture;
};

// Throws when the file cannot be written.
void SavePng(const Bitmap& picture, const std::filesystem::path& file);
