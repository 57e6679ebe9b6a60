/*
 * Feeds the driver one conversation through string streams and compares what it writes, line by
 * line, with the start of the answer expected. The commands go to a single game in order, so later
 * entries rest on earlier ones: what is set before the start is read back after it.
 */
#include "drive/driver.h"

#include <gmock/gmock.h>

#include <sstream>

#include "base/text.h"
#include "support/game.h"

namespace {

TEST(Driver, AnswersEveryLineAndSurvivesTheBadOnes) {
    // Pairs of a command and the beginning of its answer, so that a refusal can be matched without
    // its wording. The run of 0.5 yields a count of 30, which is 60 frames a second.
    const std::pair<std::string_view, std::string_view> dialogue[] = {
        {R"(["run",1])", R"({"ok":false,"error":"the game has not started"})"},
        {R"(["spawn","Pickups/Coin",0,0])", R"({"ok":false,"error":"the game has not started"})"},
        {R"(["set","Whole",2])", R"({"ok":true,"value":null})"},
        {R"(["set","Real",0.1])", R"({"ok":true)"},
        {R"(["start"])", R"({"ok":true)"},
        {R"(["scene"])", R"({"ok":true,"value":"Menu"})"},
        {R"(["get","Whole"])", R"({"ok":true,"value":2})"},
        {R"(["get","Real"])", R"({"ok":true,"value":0.1})"},
        {R"(["get","Missing"])", R"({"ok":true,"value":null})"},
        {R"(["find","ConnectData"])", R"({"ok":true,"value":[{"name":"DataStore","x":0,"y":0,"active":true)"},
        {"rubbish", R"({"ok":false)"},
        {"", R"({"ok":false)"},
        {R"(["key","Sideways",true])", R"({"ok":false)"},
        {"[]", R"({"ok":false)"},
        {R"(["dance"])", R"({"ok":false)"},
        {R"(["run"])", R"({"ok":false)"},
        {R"(["run",-1])", R"({"ok":false)"},
        {R"(["start"])", R"({"ok":false)"},
        {R"(["load","Nowhere",0])", R"({"ok":false)"},
        {R"(["load","Menu",4])", R"({"ok":false)"},
        {R"(["spawn","../scenes/Menu",0,0])", R"({"ok":false)"},
        {R"(["touch",0,"sideways",1,1])", R"({"ok":false)"},
        {R"(["clock","noon"])", R"({"ok":false)"},
        {R"(["frames"])", R"({"ok":true)"},
        {R"(["run",0.5])", R"({"ok":true)"},
        {R"(["frames"])", R"({"ok":true,"value":{"count":30,)"},
        {R"(["key","return",true])", R"({"ok":true)"},
        {R"(["key","RETURN",false])", R"({"ok":true)"},
        {R"(["run",3])", R"({"ok":true)"},
        {R"(["scene"])", R"({"ok":true,"value":"WorldMap"})"},
        {R"(["load","LevelChallenge 1",1])", R"({"ok":true)"},
        {R"(["pilot",60])", R"({"ok":true,"value":{"won":true,"stars":3,)"},
        {R"(["quit"])", R"({"ok":true)"},
        {R"(["scene"])", ""},
    };
    std::stringstream commands, answers;
    for (const auto& [command, answer] : dialogue) commands << command << '\n';
    Game game;
    Drive(game, commands, answers);

    const std::string text = answers.str();
    const auto lines = Split(text, '\n');
    // The loop below uses one index for both lists, so a wrong count has to end the test here.
    ASSERT_EQ(lines.size(), std::size(dialogue));
    // The answer does not name its command, so a mismatch prints it.
    for (std::size_t line = 0; line < lines.size(); ++line)
        EXPECT_THAT(lines[line], testing::StartsWith(std::string(dialogue[line].second)))
            << dialogue[line].first;
}

}  // namespace
