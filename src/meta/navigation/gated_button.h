#pragma once

#include "engine/scene/component.h"

class Label;

// A button of the world map that is greyed and padlocked until a story level has been won, and from then on
// wears a badge while something waits behind it.
class GatedButton : public Component {
public:
    explicit GatedButton(int levelToWin) : level(levelToWin) {}

    static void Describe(Schema<GatedButton>& schema);

    void OnStart() override;
    void OnFrame() override;

protected:
    bool IsOpen() const;
    virtual bool HasSomethingWaiting() const = 0;

private:
    int level;
    Ref<SceneObject> IconNofi, iconLock;
    Ref<Label> textName;
};
