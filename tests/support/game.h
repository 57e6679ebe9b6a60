#pragma once

#include <algorithm>
#include <optional>

#include "base/data.h"
#include "base/date_time.h"
#include "core/scenes/play_mode.h"
#include "engine/audio/audio_output.h"
#include "engine/input/input.h"
#include "engine/scene/find.h"
#include "engine/scene/template.h"
#include "engine/storage/save_file.h"
#include "engine/storage/settings.h"
#include "kit/character/character.h"
#include "online/analytics.h"

using StoredValues = std::vector<std::pair<std::string, SaveFile::Value>>;

struct GameOptions {
    std::filesystem::path dataFolder;  // a scratch folder when empty
    std::uint64_t seed = 1;
    std::string now = "2026-01-05T10:00:00";
    std::string server;  // HOST:PORT; none answers when empty
    glm::ivec2 size{1280, 720};
    bool realtime = false;
    bool onDesktop = false;  // in place of the configured platform
};

// A control that a touch would reach now.
struct ShownButton {
    std::string name;
    std::vector<std::string> calls;
    Data argument;  // the first that one of its calls is bound to
    bool enabled = false;
    Vec2 pixel{};
};

// The shipped game without a window, for tests, the driver and the benchmarks. Time moves only in the calls
// that run frames. Copies share one game, and a process has one at a time. Whatever cannot be done throws.
class Game {
public:
    // Opens the save. Nothing runs until Start.
    explicit Game(GameOptions options = {});

    Game& Set(const std::string& key, SaveFile::Value value);
    // Boots, up to the first frame of the home screen.
    Game& Start();
    bool HasStarted() const;
    // As closing the window does.
    Game& Quit();
    // Quits, and starts again on the same save, that much later.
    Game& Relaunch(std::chrono::seconds later = {});

    Game& Frames(int count);
    Game& Run(Seconds time);
    // Tells whether the condition came true in time.
    bool RunUntil(const std::function<bool()>& condition, Seconds limit = 10s);

    // Goes straight to a scene and runs its first frame.
    Game& Load(const std::string& scene, PlayMode mode = PlayMode::PlayNormal);
    // Likewise to a scene of the test's own, given as the JSON of its "children".
    Game& LoadFixture(std::string_view children);
    std::string Scene() const;
    SceneObject& Spawn(const Template& original, Vec2 position, std::string_view overrides = "{}");

    // A story level, begun as from the world map, with the hero standing at its start.
    Game& InLevel(int level);
    // The same with a level of the test's own: a grid, after any legend lines. It begins at x = 0, with its
    // first floor at y = 0. The default is a plain floor 60 cells long, on which the hero stands at x = 10.5.
    Game& InRoom(std::string_view grid = {}, const std::string& scene = "Level 1",
                 PlayMode mode = PlayMode::PlayNormal);
    Character& Hero() const;
    float HeroHealth() const;
    // Puts the hero's centre there, at rest.
    Game& Place(Vec2 position);
    // Kills the hero, and waits for what the game offers then.
    Game& Die();

    // These three take effect in the next frame.
    Game& Finger(int finger, Touch::Phase phase, Vec2 pixel);
    Game& Key(const std::string& key, bool down);
    Game& Focus(bool hasFocus);
    // Holds a key down for that long, or for one frame, and lets go.
    Game& Press(const std::string& key, Seconds time = {});

    std::vector<std::string> Texts() const;
    // Whether a label on the screen reads exactly so.
    bool Reads(std::string_view text) const;
    std::vector<ShownButton> Buttons() const;
    // The first with that name or call, and that argument if one is given.
    std::optional<ShownButton> FindButton(std::string_view what, const Data& argument = {}) const;
    // A finger on that control, down for a frame and up.
    Game& Tap(std::string_view what, const Data& argument = {});
    // A finger that goes down, moves evenly and is lifted.
    Game& Drag(Vec2 fromPixel, Vec2 toPixel, Seconds time = 0.25s);
    // Into the text field that has the focus.
    Game& Type(const std::string& text);

    // Draws the current frame into a PNG. For its pixels, see Screenshot.
    Game& Shot(const std::filesystem::path& file);

    Game& Network(bool on);
    Game& SetClock(const std::string& isoTime);

    template <class T>
    T Stored(std::string_view key) const {
        const T* value = std::get_if<T>(FindStored(key));
        return value ? *value : T{};
    }
    const SaveFile::Value* FindStored(std::string_view key) const;

    // Whether a component of that class is on an active object.
    template <class T>
    bool Shows() const {
        return std::ranges::any_of(FindAll<T>(), [](const T* found) { return found->Object().IsActive(); });
    }
    // The first component of that class, hidden or not.
    template <class T>
    T& The() const {
        return *Ref<T>(FindFirst<T>());
    }

    // The effects and the music of this launch.
    const SilentOutput& Heard() const;

    // Each of these gives what has happened since it was last asked.
    std::vector<online::AnalyticsEvent> TakeAnalytics();
    std::vector<std::string> TakeOpenedLinks();
    int TakeVibrations();
    std::vector<float> TakeFrameMilliseconds();

private:
    struct State;

    void Open();
    void RequireStarted() const;
    void Frame();

    std::shared_ptr<State> state;
};

// The mode in which the game enters that scene.
PlayMode PlayModeOf(std::string_view scene);

// A game on its home screen, on a fresh save that holds these values.
Game Launch(const StoredValues& stored = {}, GameOptions options = {});
