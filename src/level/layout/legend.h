#pragma once

#include "level/layout/level_text.h"

#include <map>

// What a character of a grid stands for: a template, how it sits in its cell, and what is changed in it.
struct LegendEntry {
    enum class Seat { Standing, Centred, Hanging };

    Excerpt templateName;
    Seat seat = Seat::Standing;
    float raise = 0;
    bool wide = false;
    bool tall = false;
    bool flipped = false;
    // The digits that mark its way, in order.
    Excerpt path;
    // The letter of the thing that it belongs to, and perhaps a child of that: "Y/Root".
    Excerpt holder;
    // A property, $parameter or Component.field, and a JSON value with its $words still to be filled in.
    std::vector<KeyLine> fields;
};

// The meaning of the characters. An area and a section each add their own lines to a copy.
class Legend {
public:
    // Takes the legend lines of the block and leaves its other lines alone.
    void Read(const TextBlock& block);
    // The right-hand side of a legend line.
    LegendEntry Parse(const Excerpt& description) const;
    const LegendEntry* Find(char symbol) const;

private:
    std::map<char, LegendEntry> entries;
};
