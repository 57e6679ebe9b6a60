/*
 * Plays two game processes against each other through a server. A command is one line of JSON to a
 * rival's process, and Ask blocks until the line that answers it. The games' time moves in Run
 * alone, which gives the rivals that are not frozen turns of 0.1 s one after the other; the
 * waiting and racing methods are built on it. A match needs Enter, Meet and AwaitStart in that
 * order, as Start calls them.
 */
#include "arena/duel.h"

#include <fmt/format.h>

#include <csignal>
#include <thread>

#include "base/folders.h"
#include "base/text.h"

namespace fs = std::filesystem;

namespace {

constexpr auto turn = 0.1s;
constexpr auto preCountdown = 0.5s;
constexpr int levelWithEveryItem = 70;
// Above the highest wall of every course; and a pace that the fastest hero could keep up.
constexpr float overTheCourse = 26;
constexpr float runningSpeed = 20;
constexpr float shortOfTheGoal = 3;

// A frozen rival may be one that KillDuring has ended, which could not answer.
std::string TextsOf(const Rival& rival, std::string_view name) {
    return rival.isFrozen ? "" : fmt::format("the {} reads {} ", name, rival.Ask({"texts"}).Json());
}

}  // namespace

// The seed also names the data folder. So the two players keep separate saves in one installation,
// and a later Rival with the same seed opens the same save.
Rival::Rival(const fs::path& installation, const std::string& server, int seed)
    : process({installation / "quillbrook-drive", "--server", server, "--seed", std::to_string(seed),
               "--data-dir", installation / fmt::format("player{}", seed)}) {}

// The answer is read even if it is an error. Left unread, it would be taken for the answer to the
// next command.
Data Rival::Ask(std::vector<Data> command) const {
    const std::string line = Data::List(std::move(command)).Json();
    process.WriteLine(line);
    const Data answer = Data::Parse(process.ReadLine(), "the answer to " + line);
    if (!answer["ok"].Flag()) throw std::runtime_error(line + ": " + answer["error"].Text());
    return answer["value"];
}

bool Rival::CanTap(const std::string& control) const {
    return std::ranges::any_of(Ask({"buttons"}).Elements(), [&](const Data& button) {
        return button["name"].Text() == control && button["enabled"].Flag();
    });
}

bool Rival::Reads(std::string_view text) const {
    return std::ranges::any_of(Ask({"texts"}).Elements(),
                               [&](const Data& label) { return label.Text().starts_with(text); });
}

// A key that was never stored is null, and counts as 0.
int Rival::Stored(const std::string& key) const {
    const Data value = Ask({"get", key});
    return value.IsNull() ? 0 : value.Int();
}

Data Rival::Find(const std::string& component) const { return Ask({"find", component}).Elements().at(0); }

float Rival::Field(const std::string& component, std::string_view field) const {
    return Find(component)["fields"][field].Float();
}

void Rival::PlaceAt(const std::string& component, std::string_view name, float right) const {
    // The last of that name: a course may have its own portals before the ring's.
    const Data found = Ask({"find", component});
    const auto object = std::find_if(found.Elements().rbegin(), found.Elements().rend(),
                                     [&](const Data& each) { return each["name"].Text() == name; });
    if (object == found.Elements().rend()) throw std::runtime_error(fmt::format("there is no {}", name));
    Ask({"place", (*object)["x"].Float() + right, (*object)["y"].Float() + 1});
}

// Does not go through Ask, which would wait until the command was done. The answer stays unread,
// so nothing can be asked of this rival afterwards.
void Rival::KillDuring(std::vector<Data> command, std::chrono::microseconds delay) {
    process.WriteLine(Data::List(std::move(command)).Json());
    std::this_thread::sleep_for(delay);
    kill(process.Id(), SIGKILL);
    isFrozen = true;
}

// The resources are copied because the HUD's file is rewritten below, which through a link would
// change the build's own. The baked folder is left as it is, so a link will do.
fs::path Duel::Install(Seconds matchLength) const {
    const fs::path& folder = installation.path;
    fs::copy_file(ProgramFolder() / "quillbrook-drive", folder / "quillbrook-drive");
    fs::create_directory_symlink(ProgramFolder() / "baked", folder / "baked");
    fs::copy(fs::canonical(ProgramFolder() / "resources"), folder / "resources", fs::copy_options::recursive);

    const fs::path hudFile = folder / "resources/templates/Arena/Match/Hud.json";
    Data hud = Data::Load(hudFile);
    hud.Find("CountdownTimer")->Set("Countdown", float(preCountdown.count()));
    hud.Find("CountDownPVP")->Set("Countdown", matchLength.count());
    ReplaceFile(hudFile, hud.Json());
    return folder;
}

// Members are built in the order in which the class declares them: the folder, the server, the
// host, the guest. Install runs for the host's first argument, so the files are in place before
// either game starts. Both begin frozen, because a game that has not started refuses to run.
Duel::Duel(Seconds matchLength)
    : server({"--now", "2026-01-06T10:00:00"}),
      host(Install(matchLength), server.Address(), 1),
      guest(installation.path, server.Address(), 2) {
    host.isFrozen = guest.isFrozen = true;
}

// The save is filled in before the start, so that the game finds it there. The rival thaws after
// the start and before the first Run. While the host enters, the guest is still frozen and is left
// out of the turns.
void Duel::Enter(Rival& rival, const std::string& name, Item item) {
    rival.Ask({"set", "LevelLast", levelWithEveryItem});
    rival.Ask({"set", "RandomAdsPopup", "1000000"});
    rival.Ask({"set", "UnlockBoosterUnique", 1});
    // The key ends in the item's number: for Stone it is NumBooster1.
    if (item != Item::Null) rival.Ask({"set", fmt::format("NumBooster{}", int(item)), 2});
    rival.Ask({"start"});
    rival.isFrozen = false;
    rival.Ask({"load", "MenuPVP", 0});
    Run(1s);
    rival.Ask({"type", name});
    rival.Tap("DialogLoginPVP.ButtonLogin");
    if (item == Item::Null) return;

    rival.Tap("BoosterCard");
    Run(1s);
    rival.Tap(fmt::format("Booster{}", int(item)));
    rival.Tap("Close");
}

void Duel::Enter(Item hostItem, Item guestItem) {
    Enter(host, "Host", hostItem);
    Enter(guest, "Guest", guestItem);
}

void Duel::Meet() {
    host.Tap("FindMatch");
    // The guest looks for a match once the host is in its room. If both looked at once, each might
    // open a room of its own.
    Until([&] { return host.Find("LobbyManagerPVP")["fields"]["isJoinedRoom"].Flag(); });
    guest.Tap("FindMatch");
    Until([&] { return host.Reads("VS") && guest.Reads("VS"); });
}

void Duel::AwaitStart() {
    Until([&] { return host.CanTap("ButtonJump") && guest.CanTap("ButtonJump"); });
}

void Duel::Start(Item hostItem, Item guestItem) {
    Enter(hostItem, guestItem);
    Meet();
    AwaitStart();
}

// Takes the goal by name, since other portals may carry the same component. The runners go to
// RunTo together, so that they race at the same time and not in turn.
void Duel::Approach(std::initializer_list<const Rival*> runners) {
    const auto goalOf = [](const Rival& rival) {
        const Data points = rival.Ask({"find", "VictoryPoint"});
        for (const Data& point : points.Elements()) {
            if (point["name"].Text() == "Goal") return point["x"].Float();
        }
        throw std::runtime_error("there is no goal");
    };
    std::vector<std::pair<const Rival*, float>> ends;
    for (const Rival* runner : runners) ends.emplace_back(runner, goalOf(*runner) - shortOfTheGoal);
    RunTo(ends);
}

// Moves a runner by at most 20 * 0.1 = 2 a turn and stops it at its end: from 10 to an end of 13
// it is placed at 12, then at 13. One who is already past the end is left there. The turn after
// the last check is still run.
void Duel::RunTo(const std::vector<std::pair<const Rival*, float>>& ends) {
    for (bool anyOnTheWay = true; anyOnTheWay; Run(turn)) {
        anyOnTheWay = false;
        for (const auto& [runner, end] : ends) {
            const float x = runner->Find("HealthPlayer")["x"].Float();
            if (x >= end) continue;
            anyOnTheWay = true;
            runner->Ask({"place", std::min(x + runningSpeed * float(turn.count()), end), overTheCourse});
        }
    }
}

void Duel::LeaveBehind(Rival& late) {
    Until([&] { return late.IsIn("LoadingScreenCustom"); });
    // Until looks after each turn, so the rival is caught within 0.1 s of entering the scene. From
    // here on it runs no frames and cannot finish loading.
    late.isFrozen = true;
    Until([&] { return (&late == &host ? guest : host).Reads("Waiting Player"); });
}

void Duel::Run(Seconds time) {
    // Rounded, because a quotient such as 0.3 / 0.1 can fall just short of 3, and cutting it off
    // would lose a turn.
    for (long turns = std::lround(time / turn); turns > 0; --turns) {
        for (const Rival* rival : {&host, &guest}) {
            if (!rival->isFrozen) rival->Ask({"run", float(turn.count())});
        }
        // The messages between the games and the server travel in real time. Without this pause
        // the games would run far ahead of them.
        std::this_thread::sleep_for(turn / 10);
    }
}

// The condition is tested before the first turn, so one that already holds costs no time. The
// limit of 120 s allows about 1200 turns, and the error quotes what both screens read.
void Duel::Until(const std::function<bool()>& condition, Seconds limit) {
    for (; !condition(); limit -= turn) {
        if (limit <= 0s)
            throw std::runtime_error("waited in vain; " + TextsOf(host, "host") + TextsOf(guest, "guest"));
        Run(turn);
    }
}

void Duel::AwaitResult(const Rival& winner, const Rival& loser) {
    Until([&] { return winner.Reads("You win!") && loser.Reads("You lose"); });
    Run(1s);
}
