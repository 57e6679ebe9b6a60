#pragma once

#include <string>

#include "engine/scene/component.h"
#include "engine/scene/template.h"

// Drops a while after it starts.
class FurnitureFalling : public Component {
public:
    static void Describe(Schema<FurnitureFalling>& schema);

    void OnStart() override;

private:
    Seconds delayFalling{};
};

// Sinks, slowly at first, a while after it starts.
class BoxFalling : public Component {
public:
    static void Describe(Schema<BoxFalling>& schema);

    void OnStart() override;

private:
    Seconds timeDelay{};
};

// Goes to pieces at the first touch of something with a certain tag.
class Fragile : public Component {
public:
    static void Describe(Schema<Fragile>& schema);

    void OnTriggerEnter(Collider& other) override;

private:
    std::string brokenBy;
    Template breakEffect;
};
