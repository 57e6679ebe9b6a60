#pragma once

#include "engine/game_wide.h"
#include "engine/scene/component.h"

// Fetches the settings document into the save, and opens the prompt that it calls for.
class LoadJSON : public Component {
public:
    static constexpr int currentVersion = 37;
    // The whole document has been stored since this scene began. Without a good answer it stays false.
    static inline bool& isDone = GameWide(false);

    void OnCreate() override { isDone = false; }
    void OnStart() override { Run(Fetch()); }

    void ParserVersion(std::string_view document);
    // Waits for the answer: not for use in a frame.
    static bool isValid(std::string_view address);

private:
    Routine Fetch();
    static void HandleData();
};
