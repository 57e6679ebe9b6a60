#pragma once

#include "engine/scene/schema.h"

// A monster's kind in the monster file.
class MonsterID : public Component {
public:
    int ID = 0;

    static void Describe(Schema<MonsterID>& schema) { schema.Required("ID", &MonsterID::ID); }
};
