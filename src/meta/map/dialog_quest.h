#pragma once

#include "engine/audio/audio.h"
#include "engine/scene/singleton.h"

class Image;
class Label;

// The dialog from which a story level is started. After a win it opens by itself for the next one.
class DialogQuest : public Singleton<DialogQuest> {
public:
    // The level last shown.
    static inline int& level = GameWide(0);
    // Level 1 was started from here, and so tells the story: on its first start, and whenever it is asked
    // for.
    static inline bool& isLoadLevel1 = GameWide(false);

    static void Describe(Schema<DialogQuest>& schema);

    void ShowQuest(int number);
    void ButtonStart();
    // Starts level 1 with its story told again.
    void ButtonStory();
    void AutoShowDialog();
    // The stars that the player must have for that level, or 0 when nothing holds it back any more.
    int StarGate(int number) const;

    void OnCreate() override;

private:
    void UnlockLevelByStar();
    void ShowRecord();
    void DelayLoadScene();

    Ref<Label> levelText, levelSpecialText;
    Ref<SceneObject> iconDifficult, buttonStart, gatePlaque, buttonStory;
    bool isStoryAsked = false;
    std::vector<int> listLevelSpecial;
    Sound soundFX;
    // The level's own picture, which the build draws of it.
    Ref<Image> preview;
    // One picture for each area, for a level that has none of its own. A special level is the first of its
    // area.
    std::vector<Ref<SceneObject>> pictures;
    std::vector<Ref<SceneObject>> stars;
};

// The sign before a star gate on the map. It is gone once the player has the stars.
class StarGateSign : public Component {
public:
    static void Describe(Schema<StarGateSign>& schema);

    void OnStart() override;

private:
    int level = 0;
    Ref<Label> requirement;
};
