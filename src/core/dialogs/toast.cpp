#include "core/dialogs/toast.h"

#include "base/log.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace {
constexpr auto fadeTime = 0.5s;
constexpr auto readingTime = 2s;
}  // namespace

void Toast::OnStart() {
    Object().SetActive(false);
    Object().opacity = 0;
}

void Toast::ShowText(std::string_view text) {
    Toast* toast = Existing();
    if (!toast) return Log::Info("{}", text);
    toast->Object().SetActive(true);
    toast->Object().Children().at(0)->Get<Label>().SetText(std::string(text));
    toast->FadeInAndOut();
}

void Toast::FadeInAndOut() {
    Animate(fadeTime).FadeTo(1).Then([this] {
        Animate(fadeTime).FadeTo(0).Delayed(readingTime).Then([this] { Object().SetActive(false); });
    });
}
