/*
 * Checks that a bad JSON value fails with a DataError naming its source, and that dates are
 * accepted in one layout.
 */
#include "base/data.h"

#include <gmock/gmock.h>

#include "base/date_time.h"

using testing::HasSubstr;
using testing::ThrowsMessage;

TEST(Data, AnErrorNamesTheFileAndKeyThatTheValueCameFromEvenAfterAMerge) {
    Data hero = Data::Parse(R"({"rows": [{"hp": "many"}], "speed": 1})", "hero.json");
    // The merge takes speed from fox.json and leaves rows from hero.json, so the two faults below
    // must name different files.
    hero.Merge(Data::Parse(R"({"speed": 1.5})", "fox.json"));

    EXPECT_THAT([&] { hero["rows"].Elements()[0]["hp"].Int(); },
                ThrowsMessage<DataError>("hero.json: rows[0].hp: expected a number"));
    EXPECT_THAT([&] { hero["speed"].Int(); },
                ThrowsMessage<DataError>("fox.json: speed: expected a whole number"));
    EXPECT_THAT([&] { hero["name"]; }, ThrowsMessage<DataError>(HasSubstr("\"name\" is missing")));
}

TEST(Data, BrokenOrBottomlessJsonIsAnError) {
    // An object cut off after its key, a number too large for a double, and 100000 nested arrays,
    // which must not exhaust the stack.
    for (const std::string& json : {std::string("{\"a\":"), std::string("1e999"), std::string(100000, '[')}) {
        EXPECT_THAT([&] { Data::Parse(json, "bad.json"); }, ThrowsMessage<DataError>(HasSubstr("bad.json")));
    }
}

TEST(DateTime, OnlyTheStoredFormatParses) {
    EXPECT_EQ(ToText(ParseDateTime("2024-02-29T23:59:58").value()), "2024-02-29T23:59:58");
    // 30 February and hour 25 have the right layout, so checking the shape alone would let them
    // pass.
    for (const char* text : {"", "2026-02-30T10:00:00", "2026-01-05T25:00:00", "01/05/2026 10:00:00"}) {
        EXPECT_FALSE(ParseDateTime(text)) << text;
    }
}
