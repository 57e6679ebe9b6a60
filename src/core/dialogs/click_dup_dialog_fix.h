#pragma once

#include "engine/game_wide.h"
#include "engine/scene/schema.h"

// Raises a flag for a second after a tap, by which a second tap can be told from the first.
class ClickDupDialogFix : public Component {
public:
    static void Describe(Schema<ClickDupDialogFix>& schema) {
        schema.Handler("ClickButton", &ClickDupDialogFix::ClickButton)
            .Handler("OffClick", &ClickDupDialogFix::OffClick);
    }

    static inline bool& isClick = GameWide(false);

    void ClickButton() {
        isClick = true;
        After(guardTime, &ClickDupDialogFix::OffClick);
    }
    void OffClick() { isClick = false; }

    void OnStart() override { OffClick(); }

private:
    static constexpr auto guardTime = 1s;
};
