/*
 * Lets a player without a stored arena name enter one and pick an avatar. ButtonLogin tests the
 * name by the same rule that enables the button, then fills in the profile and the settings, asks
 * for a connection and closes the dialog. An avatar takes effect as soon as its tile is clicked,
 * without waiting for the login. Name, id and avatar each live both in Cn->MyItem and in Settings,
 * so a change to one has to reach the other.
 */
#include "arena/menu/dialog_login_pvp.h"

#include "arena/lobby/lobby_manager_pvp.h"
#include "arena/network/player_element_pvp.h"
#include "core/data/connect_data.h"
#include "core/dialogs/dialog_manager.h"
#include "engine/random.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text_field.h"

using namespace UtilsLocal;

namespace {

constexpr std::size_t shortestName = 4;
constexpr int avatars = 9;

}  // namespace

bool IsValidArenaName(std::string_view name) {
    // Taking the byte as unsigned matters because std::isalnum is undefined for negative values.
    // The limit of 128 keeps out accented letters whatever the locale: a UTF-8 "é" is the bytes
    // 0xC3 and 0xA9, and both are refused.
    const auto isAllowed = [](unsigned char letter) {
        return letter == ' ' || (letter < 128 && std::isalnum(letter));
    };
    // The size counts bytes, which equals letters here since every allowed letter is one byte.
    return name.size() >= shortestName && std::ranges::all_of(name, isAllowed);
}

void DialogLoginPVP::Describe(Schema<DialogLoginPVP>& schema) {
    schema.Required("PlayerNameInput", &DialogLoginPVP::PlayerNameInput)
        .Required("buttonLogin", &DialogLoginPVP::buttonLogin)
        .Required("chooseAvtPopup", &DialogLoginPVP::chooseAvtPopup)
        .Required("content", &DialogLoginPVP::content)
        .Required("avatarItem", &DialogLoginPVP::avatarItem)
        .Required("avatarChoose", &DialogLoginPVP::avatarChoose)
        .Handler("EditName", &DialogLoginPVP::EditName)
        .Handler("ButtonLogin", &DialogLoginPVP::ButtonLogin)
        .Handler("ButtonChangeAvatar", &DialogLoginPVP::ButtonChangeAvatar)
        .Needs<DialogManager>();
}

void DialogLoginPVP::OnStart() {
    // Sets the button from the text that the field starts with, before any edit.
    EditName();
    // A stored number below 1 becomes 1, and UseAvatar writes it back, so settings and profile
    // agree from the start.
    UseAvatar(std::max(Settings::GetInt(SAVE_AVATAR_DEFAULT), 1));
}

void DialogLoginPVP::ShowDialog() {
    if (Settings::GetText(USERNAME_ARENA).empty()) ShowDialogOf(*this);
}

void DialogLoginPVP::EditName() { buttonLogin->interactable = IsValidArenaName(PlayerNameInput->Text()); }

void DialogLoginPVP::ButtonLogin() {
    const std::string& name = PlayerNameInput->Text();
    if (!IsValidArenaName(name)) return;
    Cn->MyItem.NameArena = name;
    CreateId();
    Settings::SetText(USERNAME_ARENA, name);
    // Name and id are in place before the connection is asked for, so they are there for anything
    // that it reads from them.
    LobbyManagerPVP::Instance().ConnectServerRegion();
    ExitDialogOf(*this);
}

// The first two numbers are added, not joined: 1234 and 56789 give 58023, and a third number of
// 123456 makes the id "58023123456".
void DialogLoginPVP::CreateId() {
    const int first = Random::Range(1000, 9999);
    const int second = Random::Range(10'000, 99'999);
    Cn->MyItem.IdArena = fmt::format("{}{}", first + second, Random::Range(100'000, 999'999));
    Settings::SetText(RankIdLocal, Cn->MyItem.IdArena);
}

void DialogLoginPVP::ButtonChangeAvatar() {
    // The tiles are built on the first click only; without this check each further click would add
    // another nine.
    if (!content->Children().empty()) return;
    for (int number = 1; number <= avatars; ++number)
        Spawn(avatarItem, *content).Get<AvatarItemDefault>().SetContent(number);
}

void DialogLoginPVP::HandleClickAvatar(int number) {
    chooseAvtPopup->ExitDialog();
    UseAvatar(number);
}

// The one place that changes the avatar, which keeps the setting, the profile and the picture in
// step.
void DialogLoginPVP::UseAvatar(int number) {
    Settings::SetInt(SAVE_AVATAR_DEFAULT, number);
    Cn->MyItem.IdAvatarArena = number;
    avatarChoose->sprite = PlayerElementPVP::AvatarSprite(number);
}

void AvatarItemDefault::Describe(Schema<AvatarItemDefault>& schema) {
    schema.Required("avatar", &AvatarItemDefault::avatar)
        .Shown("ID", &AvatarItemDefault::ID)
        .Handler("ChooseAvatar", &AvatarItemDefault::ChooseAvatar);
}

void AvatarItemDefault::SetContent(int number) {
    // ChooseAvatar passes this number on, so it has to be set before the tile can be clicked.
    ID = number;
    Object().name = Numbered("Avatar", number);
    avatar->sprite = PlayerElementPVP::AvatarSprite(number);
}
