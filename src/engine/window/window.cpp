#include "engine/window/window.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <malloc.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <stdexcept>
#include <thread>
#include <utility>
#include <vector>

#include "base/log.h"
#include "base/owned.h"
#include "engine/render/software_target.h"

namespace {

constexpr glm::ivec2 smallestSize{480, 270};
constexpr int usualRefreshRate = 60;
constexpr int smallestBlockGivenBack = 512 * 1024;
// Without a graphics card the game fills pixels itself, on this many threads at most. Two show the busiest
// screens in about half a frame's time, and each further one costs more processor time in all, as the threads
// share the cores' caches and the textures, than it spares.
constexpr unsigned mostDrawingThreads = 2;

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

    SdlTexture(SDL_Renderer* renderer, glm::ivec2 size)
        : handle(SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, size.x,
                                   size.y)) {
        if (!handle) Fail("A picture cannot be loaded");
        SDL_SetTextureScaleMode(handle.get(), SDL_ScaleModeLinear);
    }

    void Paste(const Bitmap& pixels, int left, int top) override {
        const SDL_Rect area{left, top, pixels.width, pixels.height};
        SDL_UpdateTexture(handle.get(), &area, pixels.pixels.data(), pixels.width * 4);
    }
};

SDL_Rect WholePixels(const Rect& area) {
    const glm::ivec2 corner(glm::round(area.min)), end(glm::round(area.max));
    return {corner.x, corner.y, end.x - corner.x, end.y - corner.y};
}

void Submit(SDL_Renderer* renderer, const Batch& batch) {
    const Rect& clip = batch.clip;
    if (!(clip.min.x < clip.max.x && clip.min.y < clip.max.y) || batch.vertices.empty()) return;
    const std::span<const Vertex> vertices = batch.vertices;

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

void SetDrawColor(SDL_Renderer* renderer, Color color) {
    const glm::u8vec3 bytes(glm::vec3(color.r, color.g, color.b) * 255.f + 0.5f);
    SDL_SetRenderDrawColor(renderer, bytes.r, bytes.g, bytes.b, SDL_ALPHA_OPAQUE);
}

}  // namespace

struct Window::Native {
    VideoSystem video;
    Owned<SDL_Window, SDL_DestroyWindow> window;
    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer;
    // Without a graphics card, or without OpenGL, the game draws on the processor itself, into the last
    // frame.
    std::unique_ptr<SoftwareTarget> processor;
    bool wholeFrameDue = true;  // the window has lost what it showed
    const SDL_Surface* shownOn = nullptr;
    std::vector<SDL_Rect> shown;

    void DrawWhole(Color background, std::span<const Batch> batches);
    void DrawOnProcessor(glm::ivec2 size, Color background, std::span<const Batch> batches);
    static int WatchEvents(void* native, SDL_Event* event);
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
    if (!native->renderer) {
        Log::Info("Drawing on the processor, without OpenGL: {}", SDL_GetError());
    } else if (DriverFillsOnProcessor()) {
        // Such a driver fills pixels at several times the cost of the game's own drawing, which knows what
        // changed from one frame to the next.
        native->renderer.reset();
    }
    if (!native->renderer) {
        // SDL would otherwise show the window's pixels through a renderer of its own.
        SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
        if (!SDL_GetWindowSurface(native->window.get())) Fail("The window cannot be drawn into");
        native->processor = std::make_unique<SoftwareTarget>(
            int(std::clamp(std::thread::hardware_concurrency(), 1u, mostDrawingThreads)));
        SDL_AddEventWatch(Native::WatchEvents, native.get());
    }
}

Window::~Window() {
    if (native->processor) SDL_DelEventWatch(Native::WatchEvents, native.get());
}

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

bool Window::FillsOnProcessor() const { return native->processor != nullptr; }

bool Window::IsMinimised() const { return SDL_GetWindowFlags(native->window.get()) & SDL_WINDOW_MINIMIZED; }

std::unique_ptr<Texture> Window::MakeTexture(glm::ivec2 size) {
    if (native->processor) return native->processor->MakeTexture(size);
    return std::make_unique<SdlTexture>(native->renderer.get(), size);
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
    if (native->processor) {
        native->processor->redrawsOnlyChanges = redrawsOnlyChanges;
        return native->DrawOnProcessor(size, background, batches);
    }
    native->DrawWhole(background, batches);
    SDL_RenderPresent(native->renderer.get());
}

std::vector<Rect> Window::LastRedrawn() const {
    if (native->processor) return native->processor->Redrawn();
    return {{{0, 0}, Size()}};
}

std::optional<SoftwareTarget::Fill> Window::LastFilled() const {
    if (native->processor) return native->processor->Filled();
    return std::nullopt;
}

void Window::Native::DrawWhole(Color background, std::span<const Batch> batches) {
    SetDrawColor(renderer.get(), background);
    SDL_RenderClear(renderer.get());
    for (const Batch& batch : batches) Submit(renderer.get(), batch);
}

// Only what changed is drawn again, and only that is handed to the window, unless it has lost the rest.
void Window::Native::DrawOnProcessor(glm::ivec2 size, Color background, std::span<const Batch> batches) {
    processor->Show(size, background, batches);
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    if (!surface) Fail("The window cannot be drawn into");
    const Bitmap& picture = processor->Picture();
    if (std::exchange(shownOn, surface) != surface) wholeFrameDue = true;
    shown.clear();
    const Rect onSurface{{0, 0}, {std::min(picture.width, surface->w), std::min(picture.height, surface->h)}};
    const auto show = [&](const Rect& area) {
        const SDL_Rect pixels = WholePixels(area.Intersection(onSurface));
        if (pixels.w <= 0 || pixels.h <= 0) return;
        SDL_ConvertPixels(pixels.w, pixels.h, SDL_PIXELFORMAT_XRGB8888, &picture.At(pixels.x, pixels.y),
                          picture.width * 4, surface->format->format,
                          static_cast<std::uint8_t*>(surface->pixels) + pixels.y * surface->pitch +
                              pixels.x * surface->format->BytesPerPixel,
                          surface->pitch);
        shown.push_back(pixels);
    };
    if (std::exchange(wholeFrameDue, false))
        show(onSurface);
    else
        for (const Rect& area : processor->Redrawn()) show(area);
    if (!shown.empty()) SDL_UpdateWindowSurfaceRects(window.get(), shown.data(), int(shown.size()));
}

int Window::Native::WatchEvents(void* native, SDL_Event* event) {
    if (event->type == SDL_WINDOWEVENT && event->window.event == SDL_WINDOWEVENT_EXPOSED)
        static_cast<Native*>(native)->wholeFrameDue = true;
    return 0;
}
