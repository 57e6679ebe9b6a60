#pragma once

#include "engine/scene/singleton.h"
#include "engine/scene/template.h"

class Button;
class DialogManager;
class Image;
class TextField;

// At least four letters, digits or blanks.
bool IsValidArenaName(std::string_view name);

// Where the player chooses, once, a name and an avatar for the arena.
class DialogLoginPVP : public Singleton<DialogLoginPVP> {
public:
    static void Describe(Schema<DialogLoginPVP>& schema);

    // Only while no name is stored.
    void ShowDialog();
    void EditName();
    void ButtonLogin();
    void ButtonChangeAvatar();
    void HandleClickAvatar(int number);

    void OnStart() override;

private:
    static void CreateId();
    void UseAvatar(int number);

    Ref<TextField> PlayerNameInput;
    Ref<Button> buttonLogin;
    Ref<DialogManager> chooseAvtPopup;
    Ref<SceneObject> content;
    Template avatarItem;
    Ref<Image> avatarChoose;
};

// One of the avatars to choose from.
class AvatarItemDefault : public Component {
public:
    static void Describe(Schema<AvatarItemDefault>& schema);

    void SetContent(int number);
    void ChooseAvatar() { DialogLoginPVP::Instance().HandleClickAvatar(ID); }

private:
    Ref<Image> avatar;
    int ID = 0;
};
