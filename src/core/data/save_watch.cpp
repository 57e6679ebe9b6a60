#include "core/data/save_watch.h"

#include "core/dialogs/toast.h"
#include "engine/storage/settings.h"

namespace {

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
    Tell(Settings::CannotSave(), toldOfFailure, "Your progress cannot be saved. Trying again...");
}
