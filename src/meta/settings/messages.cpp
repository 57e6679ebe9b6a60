/*
 * Compares the server's message number with the last one the player opened, and shows a badge
 * while the server's is higher. The number arrives with the remote settings, so the badge waits
 * for them; a click stores the number as seen. The dialog only displays the stored text.
 */
#include "meta/settings/messages.h"

#include "base/text.h"
#include "core/data/keys.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "services/settings/load_json.h"

namespace {

constexpr auto seenKey = "MessagesNotifLocal";
constexpr float badgeSwell = 1.1f;
constexpr auto badgeBeat = 0.5s;

// Empty when the text is not a number, which lets callers tell that from a real 0.
std::optional<int> MessagesSent() { return ParseInt(Settings::GetText(UtilsLocal::MessagesNotif)); }

}  // namespace

void ButtonMessages::Describe(Schema<ButtonMessages>& schema) {
    schema.Required("iconNotif", &ButtonMessages::iconNotif)
        .Handler("ButtonClick", &ButtonMessages::ButtonClick);
}

Routine ButtonMessages::ShowBadgeWhenKnown() {
    iconNotif->SetActive(false);
    co_await WaitUntil([] { return LoadJSON::isDone; });
    // With 3 sent and 2 seen the badge shows; with 3 seen it stays hidden. An unreadable number
    // counts as 0.
    if (MessagesSent().value_or(0) <= Settings::GetInt(seenKey)) co_return;
    iconNotif->SetActive(true);
    Animate(*iconNotif, badgeBeat).ScaleTo(badgeSwell).PingPong();
}

void ButtonMessages::ButtonClick() {
    // An unreadable number leaves the old mark alone, so messages already seen do not come back as
    // new.
    if (const auto sent = MessagesSent()) Settings::SetInt(seenKey, *sent);
    iconNotif->SetActive(false);
}

void DialogMessages::Describe(Schema<DialogMessages>& schema) {
    schema.Required("contentNotif", &DialogMessages::contentNotif)
        .Field("whenEmpty", &DialogMessages::whenEmpty);
}

void DialogMessages::OnEnable() {
    contentNotif->SetText(Settings::GetText(UtilsLocal::MessagesContentNotif));
    if (whenEmpty) whenEmpty->SetActive(contentNotif->text.empty());
}
