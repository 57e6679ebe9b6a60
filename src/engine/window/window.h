#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/render/software_target.h"

// The game's resizable window.
class Window : public RenderTarget {
public:
    // Throws when no window can be opened.
    Window(const std::string& title, glm::ivec2 size);
    ~Window() override;

    // Throws when there is no display to open a window on.
    static void RequireDisplay();
    // In a box of its own, for a player who started the game from a menu and sees no terminal.
    static void ShowError(const std::string& title, const std::string& message);

    glm::ivec2 Size() const;
    int RefreshRate() const;
    // Whether showing a frame waits for the display, and so paces the main loop.
    bool WaitsForDisplay() const;
    bool IsMinimised() const;

    std::unique_ptr<Texture> MakeTexture(glm::ivec2 size) override;
    void LetGoOfTextures() override;
    bool FillsOnProcessor() const override;
    void Show(glm::ivec2 size, Color background, std::span<const Batch> batches) override;

    // Without a graphics card, the last frame is kept, and only what has changed since is drawn again.
    // Without it every frame is drawn whole, which only a comparison of the two wants.
    bool redrawsOnlyChanges = true;
    // Where the last frame was drawn anew, in whole pixels. With a graphics card, the whole window.
    std::vector<Rect> LastRedrawn() const;
    // Without a graphics card, how many pixels the last frame's pictures filled.
    std::optional<SoftwareTarget::Fill> LastFilled() const;

private:
    struct Native;
    std::unique_ptr<Native> native;
};
