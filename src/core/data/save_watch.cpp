#include "core/data/save_watch.h"

#include "core/dialogs/toast.h"
#include "engine/device/device.h"
#include "engine/storage/settings.h"
#include "engine/time.h"

namespace {

// A notice takes the place of the one that shows, so a second waits until the first has been read.
constexpr double noticeSeconds = 3;

// Once each time that the trouble begins.
void Tell(bool trouble, bool& told, std::string_view notice) {
    if (!trouble) told = false;
    if (!trouble || told || !Toast::Existing()) return;
    Toast::ShowText(notice);
    told = true;
}

}  // namespace

void SaveWatch::OnFrame() {
    Tell(Settings::WasSetAside(), toldOfDamage, "Your save was damaged and has been set aside");
    if (toldOfDamage && toldOfDamageAt < 0) toldOfDamageAt = Time::UnscaledNow();
    const bool saveNoticeRead = !toldOfDamage || Time::UnscaledNow() - toldOfDamageAt >= noticeSeconds;
    Tell(Device::IdWasSetAside() && saveNoticeRead, toldOfDamagedId,
         "This device's arena id was damaged and has been set aside");
    Tell(Settings::CannotSave(), toldOfFailure, "Your progress cannot be saved. Trying again...");
}
