#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <utility>

#include "base/log.h"
#include "base/owned.h"
#include "engine/render/frame_changes.h"
#include "engine/render/software_target.h"

namespace {

constexpr glm::ivec2 smallestSize{480, 270};
constexpr int usualRefreshRate = 60;
constexpr int smallestBlockGivenBack = 512 * 1024;
// Showing the kept frame costs about as much as filling the screen once, and drawing into it area by area
// half as much again, in screens' worth of pixels.
constexpr float keptFrameCost = 1.5f;
// Without a graphics card the driver fills pixels on a thread for each core. Handing the work out costs
// processor time of its own, and this many hold the frame rate on the busiest screens, also on a busy
// machine.
constexpr auto drawingThreads = "6";

// Names that OpenGL drivers which draw on the processor give themselves.
constexpr std::array softwareDrivers{"llvmpipe", "softpipe", "SwiftShader", "Software"};

[[noreturn]] void Fail(const std::string& what) { throw std::runtime_error(what + ": " + SDL_GetError()); }

// The drivers that show nothing: SDL's own last resort, or what a test asks for.
bool DrawsNowhere(std::string_view driver) { return driver == "offscreen" || driver == "dummy"; }

struct VideoSystem {
    VideoSystem() {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("There is no display");
        // Without a display SDL falls back on drawing into memory, and the player would see nothing.
        if (!SDL_getenv("SDL_VIDEODRIVER") && DrawsNowhere(SDL_GetCurrentVideoDriver())) {
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("There is no display to open the game's window on (DISPLAY is not set)");
        }
    }
    VideoSystem(const VideoSystem&) = delete;
    ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

struct SdlTexture : Texture {
    Owned<SDL_Texture, SDL_DestroyTexture> handle;
    bool& pasted;  // since the window last looked

    SdlTexture(SDL_Renderer* renderer, glm::ivec2 size, bool& pasted)
        : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x,
                                   size.y)),
          pasted(pasted) {
        if (!handle) Fail("A picture cannot be loaded");
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    }

    void Paste(const Bitmap& pixels, int left, int top) override {
        const SDL_Rect area{left, top, pixels.width, pixels.height};
        SDL_UpdateTexture(handle.get(), &area, pixels.pixels.data(), pixels.width * 4);
        pasted = true;
    }
};

SDL_Rect WholePixels(const Rect& area) {
    const glm::ivec2 corner(glm::round(area.min)), end(glm::round(area.max));
    return {corner.x, corner.y, end.x - corner.x, end.y - corner.y};
}

// The batch's triangles, or within an area only those of its pieces that reach into it.
void Submit(SDL_Renderer* renderer, const Batch& batch, const Rect* within, std::vector<Vertex>& scratch) {
    const Rect clip = within ? batch.clip.Intersection(*within) : batch.clip;
    if (!(clip.min.x < clip.max.x && clip.min.y < clip.max.y) || batch.vertices.empty()) return;
    std::span<const Vertex> vertices = batch.vertices;
    if (within) {
        if (!batch.bounds.Overlaps(clip)) return;
        scratch.clear();
        std::size_t start = 0;
        for (const Piece& piece : batch.pieces) {
            if (piece.bounds.Overlaps(clip))
                scratch.insert(scratch.end(), batch.vertices.begin() + long(start),
                               batch.vertices.begin() + long(piece.end));
            start = piece.end;
        }
        if (scratch.empty()) return;
        vertices = scratch;
    }

    static const SDL_BlendMode premultiplied = SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
        SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    const SDL_BlendMode blend = batch.opaque ? SDL_BLENDMODE_NONE : premultiplied;
    SDL_Texture* texture =
        batch.texture ? static_cast<const SdlTexture*>(batch.texture)->handle.get() : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, blend);
        // The driver reads the sampling when it draws, which may be after the next batches have been given.
        const SDL_ScaleMode sampling = batch.sharp ? SDL_ScaleModeNearest : SDL_ScaleModeLinear;
        SDL_ScaleMode before = sampling;
        SDL_GetTextureScaleMode(texture, &before);
        if (before != sampling) {
            SDL_RenderFlush(renderer);
            SDL_SetTextureScaleMode(texture, sampling);
        }
    }
    SDL_SetRenderDrawBlendMode(renderer, blend);

    const SDL_Rect pixels = WholePixels(clip);
    SDL_RenderSetClipRect(renderer, &pixels);

    const Vertex& first = vertices.front();
    SDL_RenderGeometryRaw(renderer, texture, &first.position.x, sizeof first,
                          reinterpret_cast<const SDL_Color*>(&first.tint), sizeof first, &first.uv.x,
                          sizeof first, int(vertices.size()), nullptr, 0, 0);
}

// In screens' worth, counting each polygon's bounds.
float ScreensFilled(std::span<const Batch> batches, float screenPixels) {
    float pixels = 0;
    for (const Batch& batch : batches) {
        for (const Piece& piece : batch.pieces) {
            const Vec2 size = glm::max(piece.bounds.Intersection(batch.clip).Size(), 0.f);
            pixels += size.x * size.y;
        }
    }
    return pixels / screenPixels;
}

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const glm::u8vec3 bytes(glm::vec3(color.r, color.g, color.b) * 255.f + 0.5f);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

void CopyToWindow(const Bitmap& picture, SDL_Window* window) {
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (!surface) Fail("The window cannot be drawn into");
    SDL_ConvertPixels(std::min(picture.width, surface->w), std::min(picture.height, surface->h),
                      SDL_PIXELFORMAT_XRGB8888, picture.pixels.data(), picture.width * 4,
                      surface->format->format, surface->pixels, surface->pitch);
    SDL_UpdateWindowSurface(window);
}

}  // namespace

struct Window::Native {
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    SoftwareTarget fallback;  // draws when there is no renderer
    bool fillsOnProcessor = true;
    // Without a graphics card, the last frame is kept in a picture of its own, and only what changes is drawn
    // again.
    bool keepsFrames = false;
    Owned<SDL_Texture, SDL_DestroyTexture> kept;
    glm::ivec2 keptSize{};
    bool keptIsCurrent = false;
    FrameChanges changes;
    bool pasted = false;
    std::vector<Vertex> scratch;
    Drawn drawn;

    void DrawWhole(Color background, std::span<const Batch> batches);
    void DrawChanges(glm::ivec2 size, Color background, std::span<const Batch> batches);
};

namespace {

bool DriverFillsOnProcessor() {
    using GetString = const GLubyte* (*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const auto* name = getString ? reinterpret_cast<const char*>(getString(GL_RENDERER)) : nullptr;
    if (!name) return true;
    return std::ranges::any_of(softwareDrivers,
                               [&](const char* driver) { return std::strstr(name, driver); });
}

}  // namespace

Window::Window(const std::string& title, glm::ivec2 size) : native(std::make_unique<Native>()) {
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    SDL_setenv("LP_NUM_THREADS", drawingThreads, false);
    // Without a graphics card textures are plain memory, which the allocator would otherwise never give back.
    mallopt(M_MMAP_THRESHOLD, smallestBlockGivenBack);
    // Asking for OpenGL at once spares SDL from opening the window a second time for its renderer.
    for (const Uint32 kind : {Uint32(SDL_WINDOW_OPENGL), Uint32(0)}) {
        native->window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                              size.x, size.y, SDL_WINDOW_RESIZABLE | kind));
        if (native->window) break;
    }
    if (!native->window) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(native->window.get(), smallestSize.x, smallestSize.y);

    if (SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_OPENGL)
        native->renderer.reset(SDL_CreateRenderer(native->window.get(), -1,
                                                  SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!native->renderer) Log::Warning("Drawing slowly, without OpenGL: {}", SDL_GetError());
    native->fillsOnProcessor = !native->renderer || DriverFillsOnProcessor();
    native->keepsFrames =
        native->renderer && native->fillsOnProcessor && SDL_RenderTargetSupported(native->renderer.get());
}

Window::~Window() = default;

void Window::RequireDisplay() { const VideoSystem tried; }

void Window::ShowError(const std::string& title, const std::string& message) {
    if (const char* asked = SDL_getenv("SDL_VIDEODRIVER"); asked && DrawsNowhere(asked)) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size;
    SDL_GetWindowSize(native->window.get(), &size.x, &size.y);
    return size;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(native->window.get()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : usualRefreshRate;
}

bool Window::WaitsForDisplay() const { return native->renderer && SDL_GL_GetSwapInterval() != 0; }

bool Window::FillsOnProcessor() const { return native->fillsOnProcessor; }

bool Window::IsMinimised() const { return SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED; }

std::unique_ptr<Texture> Window::MakeTexture(glm::ivec2 size) {
    if (!native->renderer) return native->fallback.MakeTexture(size);
    return std::make_unique<SdlTexture>(native->renderer.get(), size, native->pasted);
}

// The driver keeps the last frame's textures until it has finished drawing something else.
void Window::LetGoOfTextures() {
    SDL_Renderer* renderer = native->renderer.get();
    if (!renderer) return;
    const SDL_Rect corner{0, 0, 1, 1};
    Uint32 pixel = 0;
    SDL_RenderClear(renderer);
    SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_ARGB8888, &pixel, sizeof pixel);
}

void Window::Show(glm::ivec2 size, Color background, std::span<const Batch> batches) {
    SDL_Renderer* renderer = native->renderer.get();
    if (!renderer) {
        native->fallback.Show(size, background, batches);
        CopyToWindow(native->fallback.Picture(), native->window.get());
        return;
    }
    native->drawn = {};
    if (native->keepsFrames && redrawsOnlyChanges)
        native->DrawChanges(size, background, batches);
    else
        native->DrawWhole(background, batches);
    SDL_RenderPresent(renderer);
}

const Window::Drawn& Window::LastDrawn() const { return native->drawn; }

void Window::Native::DrawWhole(Color background, std::span<const Batch> batches) {
    SetDrawColor(renderer.get(), background);
    SDL_RenderClear(renderer.get());
    for (const Batch& batch : batches) Submit(renderer.get(), batch, nullptr, scratch);
}

// Where the frame fills little or changes much, it is drawn whole onto the screen, and the kept one falls
// behind.
void Window::Native::DrawChanges(glm::ivec2 size, Color background, std::span<const Batch> batches) {
    SDL_Renderer* target = renderer.get();
    std::vector<Rect> changed = changes.Since(size, background, batches);
    float changedPixels = 0;
    for (const Rect& area : changed) changedPixels += area.Size().x * area.Size().y;
    const float screenPixels = float(size.x) * float(size.y);
    if (std::exchange(pasted, false)) keptIsCurrent = false;
    // The kept frame pays where it spares more than it costs: the filling outside the changed areas.
    if (ScreensFilled(batches, screenPixels) * (1 - changedPixels / screenPixels) < keptFrameCost) {
        keptIsCurrent = false;
        return DrawWhole(background, batches);
    }
    if (keptSize != size) {
        kept.reset(
            SDL_CreateTexture(target, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, size.x, size.y));
        if (!kept) {
            Log::Warning("Drawing every frame whole, without a picture to keep it in: {}", SDL_GetError());
            keepsFrames = false;
            return DrawWhole(background, batches);
        }
        // It is shown pixel for pixel, which nearest sampling does at less cost.
        SDL_SetTextureScaleMode(kept.get(), SDL_ScaleModeNearest);
        SDL_SetTextureBlendMode(kept.get(), SDL_BLENDMODE_NONE);
        keptSize = size;
        keptIsCurrent = false;
    }
    if (!std::exchange(keptIsCurrent, true)) changed = {{{0, 0}, size}};

    SDL_SetRenderTarget(target, kept.get());
    for (const Rect& area : changed) {
        const SDL_Rect pixels = WholePixels(area);
        SDL_RenderSetClipRect(target, &pixels);
        SetDrawColor(target, background);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_RenderFillRect(target, &pixels);
        for (const Batch& batch : batches) Submit(target, batch, &area, scratch);
    }
    SDL_SetRenderTarget(target, nullptr);
    SDL_RenderSetClipRect(target, nullptr);
    SDL_RenderCopy(target, kept.get(), nullptr, nullptr);
    drawn = {true, std::move(changed)};
}
