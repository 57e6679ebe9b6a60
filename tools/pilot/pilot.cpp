/*
 * Plays a level by its keys, one frame at a time. Each turn of the main loop takes stock of
 * health, deaths and stars, picks the keys and lets the game run a frame. The keys come from the
 * duelist during a boss fight, and otherwise from a stored route, which the navigator renews when
 * it is spent, when the hero has strayed or when danger moves nearby. Whenever the hero cannot be
 * steered, the route and both planners' memories are dropped.
 */
#include "pilot/pilot.h"

#include <algorithm>

#include "arena/match/clocks.h"
#include "engine/physics/physics.h"
#include "kit/health/health.h"
#include "kit/level/level_manager.h"
#include "level/challenge/challenge_ui_manager.h"
#include "level/dialogs/dialog_fail.h"
#include "level/dialogs/dialog_revive_player.h"
#include "level/flow/game_manager_custom.h"
#include "level/flow/victory_point.h"
#include "level/hud/gui_manager_custom.h"
#include "pilot/duelist.h"
#include "pilot/navigator.h"
#include "pilot/survey.h"
#include "world/props/boxes.h"

namespace {

// Farther than this from where it should be, the hero needs a new route.
constexpr float offRoute = 0.03f;
// With a creature or a shot this near, a route is good for that many frames only.
constexpr float waryDistance = 10;
constexpr std::size_t waryFrames = 12;
constexpr int framesBetweenTries = 12;
constexpr int mostPages = 3;
constexpr float lowHealth = 5;
// The throw button wakes up a little after the level's start.
constexpr double throwButtonDelay = 0.55;

// What moves along a known path is left out, since the survey holds its track and the route
// already reckons with it.
bool SeesDangerMoving(const Character& hero) {
    const auto around = Physics::OverlapCircle(hero.Position(), waryDistance, LayerMask::All());
    return std::ranges::any_of(around, [&](const Collider* other) {
        const bool isOwn = other->HasTag("Player") || other->HasTag("Sword") || other->HasTag("Item");
        return !isOwn && other->Shift() != Vec2{} && !TrackOf(*other).path;
    });
}

class Pilot {
public:
    Pilot(Game& flown, const PilotOptions& given)
        : game(flown),
          options(given),
          hero(game.Hero()),
          isChallenge(game.Shows<BoxChallegen>()),
          readyToThrowAt(Time::Now() + throwButtonDelay),
          navigator(!options.straight) {}

    Flight Fly() {
        SkipIntroductions();
        const double start = Time::UnscaledNow();
        const auto elapsed = [start] { return Seconds(Time::UnscaledNow() - start); };
        // The limit runs on unscaled time, so a game that stands paused still comes to an end. The
        // hero is tested first because the reference may become empty.
        while (hero && !IsWon() && !IsLost() && elapsed() < options.limit) {
            // The clock stops at the arrival, though the loop may go on until the game declares
            // the win.
            if (!HasArrived()) flight.time = elapsed();
            TakeStock();
            Press(CanSteer() ? Steer() : Wait());
            game.Frames(1);
        }
        Press({});
        flight.won = hero && IsWon();
        // The last frame ran after the last stock was taken, so its damage and stars are still to
        // be added.
        if (hero) TakeStock();
        return flight;
    }

private:
    void SkipIntroductions() {
        for (const char* next : {"IntroDialog.ButtonSkips", "ChallengeTutorial.NextTutorials"}) {
            for (int page = 0; page < mostPages && game.FindButton(next); ++page)
                game.Run(1s).Tap(next).Run(1s);
        }
    }

    bool CanSteer() const {
        return hero->condition == Character::Condition::Normal && Time::Scale() > 0 && !HasArrived();
    }

    // Whether it is a challenge is settled at the start. Once the last box is gone, the level
    // would no longer look like one.
    bool HasArrived() const { return isChallenge ? !game.Shows<BoxChallegen>() : VictoryPoint::isWin; }

    bool IsWon() const { return IsArenaMatch() ? HasArrived() : GameManagerCustom::Instance().IsWon(); }

    bool IsLost() const {
        return navigator.HasGivenUp() || DialogFail::Instance().Object().IsActive() || cannotRevive;
    }

    void TakeStock() {
        auto& health = hero->Get<Health>();
        // Healing adds nothing, and neither does the first call, as lastHealth starts at 0.
        if (!hero->IsDead()) flight.damage += std::max(lastHealth - health.currentHealth, 0.f);
        if (options.extraHealth && !hero->IsDead() && health.currentHealth < lowHealth)
            health.Heal(health.maximumHealth);
        // Stored after the top-up. If 4 were kept while the health went up to 20, a later fall to
        // 15 would not show as damage.
        lastHealth = health.currentHealth;

        // The end still holds the last place where the hero was alive, and wasDead lets each death
        // in only once.
        if (hero->IsDead() && !wasDead) flight.deaths.push_back(flight.end);
        wasDead = hero->IsDead();
        if (!wasDead) flight.end = hero->Position();
        flight.stars = isChallenge ? StarsForTheTime() : GameManager::Instance().Stars;
        flight.coins = GameManager::Instance().Coins;
    }

    int StarsForTheTime() const {
        const ChallengeUIManager& challenge = ChallengeUIManager::Instance();
        return IsWon() ? std::max(challenge.record.StarsFor(challenge.TimeRun()), 0) : 0;
    }

    Keys Steer() { return duelist.IsEngaged(hero->Position()) ? Fight() : FollowRoute(); }

    Keys Fight() {
        // The hero leaves the old route in a fight, so a new one must be planned afterwards.
        route.clear();
        next = 0;
        const Keys keys = duelist.Steer(RulesOf(*hero), DoubleNow());
        if (keys.shoot) readyToThrowAt = Time::Now() + reloadSeconds;
        return keys;
    }

    // The double must know that jump is held, because only a fresh press starts a jump. The reload
    // time falls below zero once the hero may throw again.
    Double DoubleNow() const {
        Double copy = DoubleOf(*hero);
        copy.jumpHeld = held.jump;
        copy.reloadSeconds = float(readyToThrowAt - Time::Now());
        return copy;
    }

    Keys FollowRoute() {
        // The beat before the next one tells where the hero should be by now.
        const bool strayed = next > 0 && glm::distance(route[next - 1].position, hero->Position()) > offRoute;
        const bool spent = next >= route.size();
        const bool stale = next > 0 && next % waryFrames == 0 && SeesDangerMoving(*hero);
        // The countdown runs only on frames that call for a new route. After a failure twelve of
        // them pass before the next try; after a success the next call is answered at once.
        if ((spent || strayed || stale) && --framesToNextTry < 0) Replan(spent);
        if (next >= route.size()) return {};

        const Keys keys = route[next++].keys;
        if (keys.shoot) {
            navigator.NoteThrow();
            readyToThrowAt = Time::Now() + reloadSeconds;
        }
        return keys;
    }

    // Without a better route, what is left of the old one is the best there is.
    void Replan(bool spent) {
        std::vector<Beat> found = navigator.Plan(SurveyCourse(), RulesOf(*hero), DoubleNow());
        framesToNextTry = found.empty() ? framesBetweenTries : 0;
        // A spent route has nothing left to follow, so then the empty one is taken over, and the
        // hero stands still.
        if (found.empty() && !spent) return;
        route = std::move(found);
        next = 0;
    }

    Keys Wait() {
        route.clear();
        next = 0;
        navigator.Forget();
        duelist.Forget();
        if (!IsArenaMatch() && game.Shows<DialogRevivePlayer>()) Revive();
        return {};
    }

    // For gold if there is enough, else for a video.
    void Revive() {
        const auto revived = [this] { return !game.Shows<DialogRevivePlayer>(); };
        // The game runs on below without steering, so no key may stay down.
        Press({});
        game.Run(1s).Tap("DialogRevivePlayer.ButtonReviveByGold");
        if (game.RunUntil(revived, 0.5s)) return;
        game.Tap("DialogRevivePlayer.ButtonShowVideo");
        // If the dialog is still there after both ways, the main loop ends with the level lost.
        cannotRevive = !game.RunUntil(revived, 40s);
    }

    // Sends only the changes. A turn from left to right lets go of Left and presses Right, and a
    // key that stays down is not pressed again.
    void Press(const Keys& keys) {
        const auto set = [this](const char* key, bool was, bool is) {
            if (was != is) game.Key(key, is);
        };
        set("Left", held.direction < 0, keys.direction < 0);
        set("Right", held.direction > 0, keys.direction > 0);
        set("Down", held.down, keys.down);
        set("Space", held.jump, keys.jump);
        set("X", held.shoot, keys.shoot);
        held = keys;
    }

    // Members are set up in the order they are declared here. The game and the options must stay
    // above those that read them.
    Game& game;
    const PilotOptions& options;
    Ref<Character> hero;
    const bool isChallenge;
    double readyToThrowAt;

    Navigator navigator;
    Duelist duelist;
    std::vector<Beat> route;
    std::size_t next = 0;
    int framesToNextTry = 0;
    Keys held;

    Flight flight;
    float lastHealth = 0;
    bool wasDead = false, cannotRevive = false;
};

}  // namespace

Flight Fly(Game& game, const PilotOptions& options) {
    if (IsArenaMatch()) {
        // On an arena map without a room, nobody would ever start the race.
        if (ArenaRooms().Players().empty()) CountdownTimer::timeEnd = true;
        game.RunUntil([] { return CountdownTimer::timeEnd; }, options.limit);
    }
    return Pilot(game, options).Fly();
}

// Without a HUD the answer is no, so extra health is not granted by mistake.
bool IsOrdinaryLevel() {
    const auto* hud = GUIManagerCustom::Existing();
    return currentPlayMode == PlayMode::PlayNormal && hud && !hud->IsLevelBoss();
}
