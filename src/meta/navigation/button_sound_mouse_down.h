#pragma once

#include "engine/ui/button.h"

class ScrollList;

// An arrow of the time challenge's pages. It is silent where there is no page to turn to.
class ButtonSoundMouseDown : public Button {
public:
    static void Describe(Schema<ButtonSoundMouseDown>& schema);

    void OnPress(const Pointer&) override;

private:
    enum class Arrow { Previous = 1, Next };

    Sound soundFX;
    Arrow index = Arrow::Next;
    Ref<ScrollList> pages;
};
