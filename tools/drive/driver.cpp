/*
 * Reads commands as lines of JSON, calls the game for each and writes one line of JSON back. Drive
 * parses a line, and CarryOut looks its first element up among the questions, which answer with a
 * value, and then among the actions, which answer with an empty one. Arguments reads and checks
 * the other elements, and the functions before the tables turn the game's state into Data. A bad
 * argument or a failing command leaves by an exception, which the one catch in Drive turns into an
 * answer, so the next line is still read.
 */
#include "drive/driver.h"

#include <fmt/format.h>

#include <iostream>
#include <map>

#include "engine/scene/catalog.h"
#include "engine/scene/reading.h"
#include "engine/window/window_events.h"
#include "pilot/pilot.h"
#include "support/frame_statistics.h"
#include "support/game.h"

namespace {

// A command's array, without its name.
class Arguments {
public:
    // Keeps a reference, so the array must outlive this object and its copies. In Drive the parsed
    // command lives until CarryOut has returned.
    explicit Arguments(const Data& array) : command(array) {}

    // Element 0 is the command's name, so argument 0 is element 1. In ["load", "WorldMap"] there
    // are two elements: Has(0) holds, as 1 < 2, and Has(1) does not.
    bool Has(std::size_t index) const { return index + 1 < command.Elements().size(); }
    const Data& operator[](std::size_t index) const {
        // Counted from 1 in the message: a missing given[0] is "argument 1". Fail must not return,
        // for the element is read right after it.
        if (!Has(index)) command.Fail(fmt::format("argument {} is missing", index + 1));
        return command.Elements()[index + 1];
    }
    // Takes two arguments, x at `first` and y after it, so whatever follows a point starts at
    // `first` + 2.
    Vec2 Point(std::size_t first) const {
        const Vec2 point{(*this)[first].Float(), (*this)[first + 1].Float()};
        // Measured from the origin, so the limit is a circle and not a square: (900000, 900000) is
        // refused though each part is below 1e6.
        if (glm::length(point) > farthest) command.Fail("the point is too far away");
        return point;
    }
    // Both ends are allowed: 0 and 86400 pass, -1 does not.
    Seconds Time(std::size_t index) const {
        const Seconds time((*this)[index].Float());
        if (time < 0s || time > 24h) command.Fail("expected from 0 to 86400 seconds");
        return time;
    }

private:
    static constexpr float farthest = 1e6;

    const Data& command;
};

// The way a number is written decides the type it is stored as: what is written whole becomes an
// integer, and what is neither that nor text is read as a float.
SaveFile::Value ValueToStore(const Data& value) {
    if (value.IsText()) return value.Text();
    if (value.IsWrittenWhole()) return value.Int();
    return value.Float();
}

// A key that was never stored gives an empty Data, which keeps it apart from a stored 0 or an
// empty text.
Data StoredValue(const Game& game, const std::string& key) {
    const SaveFile::Value* value = game.FindStored(key);
    return value ? std::visit([](const auto& held) { return Data(held); }, *value) : Data();
}

// Fields without a `show` function are left out, and a component whose type is not in the catalog
// gives an empty object instead of an error.
Data FieldsOf(const Component& component) {
    Data fields = Data::Object();
    if (const ComponentType* type = Catalog::TypeOf(component)) {
        for (const ComponentType::Field& field : type->fields) {
            if (field.show) fields.Set(field.name, field.show(component));
        }
    }
    return fields;
}

// The fields come from each component's own catalog entry, not from the entry of the name asked
// for, so the answers to one question can differ in their fields.
Data Found(const Data& componentName) {
    const ComponentType* type = Catalog::Find(componentName.Text());
    if (!type) componentName.Fail("there is no such component");
    std::vector<Data> found;
    for (const Component* component : FindComponents(type->isClassOf)) {
        const SceneObject& object = component->Object();
        found.push_back(Data::Object({{"name", object.name},
                                      {"x", object.Position().x},
                                      {"y", object.Position().y},
                                      {"active", object.IsActive()},
                                      {"fields", FieldsOf(*component)}}));
    }
    return Data::List(std::move(found));
}

Data TextList(const std::vector<std::string>& texts) { return Data::List({texts.begin(), texts.end()}); }

Data ShownButtons(const Game& game) {
    std::vector<Data> buttons;
    for (const ShownButton& button : game.Buttons()) {
        buttons.push_back(Data::Object({{"name", button.name},
                                        {"calls", TextList(button.calls)},
                                        {"arg", button.argument},
                                        {"enabled", button.enabled},
                                        {"x", int(std::lround(button.pixel.x))},
                                        {"y", int(std::lround(button.pixel.y))}}));
    }
    return Data::List(std::move(buttons));
}

// Each parameter is converted to double, whatever number type the event holds.
Data AnalyticsEvents(Game& game) {
    std::vector<Data> events;
    for (const online::AnalyticsEvent& event : game.TakeAnalytics()) {
        Data parameters = Data::Object();
        for (const auto& [name, value] : event.parameters) parameters.Set(name, double(value));
        events.push_back(Data::Object({{"name", event.name}, {"parameters", parameters}}));
    }
    return Data::List(std::move(events));
}

Data FrameTimes(Game& game) {
    const FrameStatistics frames(game.TakeFrameMilliseconds());
    return Data::Object(
        {{"count", frames.count}, {"meanMs", frames.mean}, {"p99Ms", frames.p99}, {"maxMs", frames.max}});
}

// Whether the pilot gets extra health is decided when the command runs, so the level has to be
// loaded before it.
Data Piloted(Game& game, Seconds limit) {
    const Flight flight = Fly(game, {.limit = limit, .extraHealth = IsOrdinaryLevel()});
    return Data::Object({{"won", flight.won},
                         {"stars", flight.stars},
                         {"seconds", flight.time.count()},
                         {"deaths", int(flight.deaths.size())}});
}

// The word's place in this list is cast to the enum, so the list must keep the order of
// Touch::Phase.
Touch::Phase PhaseOf(const Data& name) { return Touch::Phase(ReadChoice(name, {"down", "move", "up"})); }

std::string KeyOf(const Data& name) {
    const auto key = KeyNamed(name.Text());
    if (!key) name.Fail("there is no such key");
    return *key;
}

// The range is checked before the cast, because a cast would also accept a number that stands for
// no mode. The 3 in the message is written out and has to follow PVP if the modes change.
PlayMode ModeOf(const Data& number) {
    if (number.Int() < 0 || number.Int() > int(PlayMode::PVP))
        number.Fail("expected a play mode from 0 to 3");
    return PlayMode(number.Int());
}

// Commands that act, and commands that answer with a value.
const std::map<std::string_view, void (*)(Game&, Arguments)> actions{
    {"set", [](Game& game, Arguments given) { game.Set(given[0].Text(), ValueToStore(given[1])); }},
    {"start", [](Game& game, Arguments) { game.Start(); }},
    {"run", [](Game& game, Arguments given) { game.Run(given.Time(0)); }},
    {"load",
     [](Game& game, Arguments given) {
         // The mode may be left out, which means normal play.
         game.Load(given[0].Text(), given.Has(1) ? ModeOf(given[1]) : PlayMode::PlayNormal);
     }},
    {"tap", [](Game& game, Arguments given) { game.Tap(given[0].Text(), given.Has(1) ? given[1] : Data()); }},
    {"type", [](Game& game, Arguments given) { game.Type(given[0].Text()); }},
    {"touch",
     [](Game& game, Arguments given) { game.Finger(given[0].Int(), PhaseOf(given[1]), given.Point(2)); }},
    {"key", [](Game& game, Arguments given) { game.Key(KeyOf(given[0]), given[1].Flag()); }},
    {"place", [](Game& game, Arguments given) { game.Place(given.Point(0)); }},
    {"spawn", [](Game& game, Arguments given) { game.Spawn(given[0].Text(), given.Point(1)); }},
    {"network", [](Game& game, Arguments given) { game.Network(given[0].Flag()); }},
    {"clock", [](Game& game, Arguments given) { game.SetClock(given[0].Text()); }},
    {"focus", [](Game& game, Arguments given) { game.Focus(given[0].Flag()); }},
    {"shot", [](Game& game, Arguments given) { game.Shot(given[0].Text()); }},
    {"quit", [](Game& game, Arguments) { game.Quit(); }},
};

// Searched before the actions, so a name in both tables would be taken as a question. "pilot" is
// here although it plays the game, because it has a result to tell.
const std::map<std::string_view, Data (*)(Game&, Arguments)> questions{
    {"get", [](Game& game, Arguments given) { return StoredValue(game, given[0].Text()); }},
    {"scene", [](Game& game, Arguments) { return Data(game.Scene()); }},
    {"texts", [](Game& game, Arguments) { return TextList(game.Texts()); }},
    {"buttons", [](Game& game, Arguments) { return ShownButtons(game); }},
    {"find", [](Game&, Arguments given) { return Found(given[0]); }},
    {"analytics", [](Game& game, Arguments) { return AnalyticsEvents(game); }},
    {"pilot", [](Game& game, Arguments given) { return Piloted(game, given.Time(0)); }},
    {"frames", [](Game& game, Arguments) { return FrameTimes(game); }},
};

Data CarryOut(Game& game, const std::string& name, Arguments arguments) {
    if (const auto question = questions.find(name); question != questions.end())
        return question->second(game, arguments);
    const auto action = actions.find(name);
    if (action == actions.end()) throw std::runtime_error(fmt::format("there is no command \"{}\"", name));
    action->second(game, arguments);
    return {};
}

}  // namespace

void Drive(Game& game, std::istream& commands, std::ostream& answers) {
    // Declared outside the loop because the condition reads it. A line that cannot be parsed
    // leaves the previous name here, which cannot be "quit", or the loop would have ended.
    std::string name;
    // The name is tested before the next line is read, so nothing after "quit" is consumed, while
    // "quit" itself still gets its answer.
    for (std::string line; name != "quit" && std::getline(commands, line);) {
        Data answer;
        try {
            const Data command = Data::Parse(line, "command");
            if (command.Elements().empty()) command.Fail("expected a name");
            // Set before the command is carried out, so "quit" ends the loop even if quitting
            // throws.
            name = command.Elements().front().Text();
            answer = Data::Object({{"ok", true}, {"value", CarryOut(game, name, Arguments(command))}});
        } catch (const std::exception& error) {
            answer = Data::Object({{"ok", false}, {"error", error.what()}});
        }
        // The flush of std::endl matters: a caller that waits for each answer before it sends the
        // next command would otherwise hang on a buffered line.
        answers << answer.Json() << std::endl;
    }
}
