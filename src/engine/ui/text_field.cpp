/*
 * Collects typed bytes into a text limited in letters, and copies it to the label in each late
 * frame, where the placeholder and the caret follow it. A single reference shared by all fields
 * says which has the focus.
 */
#include "engine/ui/text_field.h"

#include "engine/scene/schema.h"
#include "engine/ui/label.h"

namespace {

constexpr int blinkFrames = 32;

Ref<TextField>& focused = GameWide<Ref<TextField>>();

// In UTF-8 the later bytes of a letter all begin with the bits 10.
bool BeginsLetter(char byte) { return (byte & 0xc0) != 0x80; }

std::string_view FirstLetters(std::string_view text, int count) {
    for (std::size_t index = 0; index < text.size(); ++index) {
        // The cut falls just before the letter after the last one kept, so no letter is split. For
        // two letters of "a\xc3\xb1" "b" it returns the first three bytes.
        if (BeginsLetter(text[index]) && count-- == 0) return text.substr(0, index);
    }
    return text;
}

std::string_view WithoutLastLetter(std::string_view text) {
    return FirstLetters(text, int(std::ranges::count_if(text, BeginsLetter)) - 1);
}

}  // namespace

void TextField::Describe(Schema<TextField>& schema) {
    schema.Extends<Control>()
        .Field("text", &TextField::text)
        .Field("maxLength", &TextField::maxLength)
        .Field("focusWhenShown", &TextField::focusWhenShown)
        .Field("onChange", &TextField::onChange)
        .Field("onSubmit", &TextField::onSubmit)
        .Required("label", &TextField::label)
        .Field("placeholder", &TextField::placeholder)
        .Field("caret", &TextField::caret);
}

TextField* TextField::Focused() { return focused && focused->IsUsable() ? focused.Get() : nullptr; }

void TextField::DropFocus() { focused = nullptr; }

void TextField::Focus() { focused = this; }

void TextField::SetText(std::string_view to) {
    std::string kept(FirstLetters(to, maxLength));
    // Compared after the cut, so typing into a full field reports no change.
    if (kept == text) return;
    text = std::move(kept);
    onChange(text);
}

void TextField::Type(std::string_view typed) {
    std::string edited = text;
    for (const char byte : typed.substr(0, typed.find('\n'))) {
        // Letters beyond the limit are dropped before one is erased. With a limit of 3, typing
        // "d\b" after "abc" leaves "ab", not "abc".
        if (byte == '\b') edited.resize(WithoutLastLetter(FirstLetters(edited, maxLength)).size());
        if (!std::iscntrl(static_cast<unsigned char>(byte))) edited += byte;
    }
    SetText(edited);
    if (typed.find('\n') == typed.npos) return;
    // The focus goes first, so that a handler of onSubmit can give it to a field without losing it
    // again.
    DropFocus();
    onSubmit(text);
}

void TextField::OnEnable() {
    label->style.markup = false;
    if (focused == this) DropFocus();
    if (focusWhenShown) Focus();
}

void TextField::OnLateFrame() {
    label->SetText(text);
    if (placeholder) placeholder->SetActive(text.empty());
    if (!caret) return;
    // Shown for 32 frames, then hidden for 32.
    caret->SetActive(Focused() == this && Time::FrameNumber() / blinkFrames % 2 == 0);
    const Rect& box = label->Object().LocalRect();
    // An empty text has no end to stand at, so the caret goes where the alignment would begin it.
    const float end = text.empty() ? box.At(label->style.align).x : label->Lines().End().x;
    caret->SetLocalPosition({end - box.Centre().x, 0});
}
