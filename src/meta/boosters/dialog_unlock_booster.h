#pragma once

#include "core/data/records.h"
#include "engine/scene/singleton.h"

class Image;
class Label;

// Says when the booster that was tapped last will open. Shown for one that has opened, it hands out its first
// stock.
class DialogUnlockBooster : public Singleton<DialogUnlockBooster> {
public:
    static void Describe(Schema<DialogUnlockBooster>& schema);

    // The world map's two checks, each a second after it starts. The first shows the dialog, once, for a
    // booster that the last level has opened. The second gives ten, once, of each that opened before that.
    void CheckOpenBooster();
    void SetBoosterOnceTime();
    void OnClickUnlock();

    void OnCreate() override;
    void OnEnable() override { SetContent(); }

private:
    void SetContent();
    void ShowNewBooster();

    Ref<Image> BoosterImage;
    Ref<Label> InfoText, TitleText, NumValueText, NameButtonText;
    Ref<SceneObject> whenLocked, whenOpen;
    Booster _myBooster;
    bool isLocked = true;
};
