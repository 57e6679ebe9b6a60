/*
 * Paints a button as open or locked once, at start, and from then on updates only its badge, frame
 * by frame.
 */
#include "meta/navigation/gated_button.h"

#include "core/data/constants.h"
#include "core/data/keys.h"
#include "engine/scene/schema.h"
#include "engine/storage/settings.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

using namespace UtilsLocal;

void GatedButton::Describe(Schema<GatedButton>& schema) {
    schema.Needs<Image>()
        .Required("IconNofi", &GatedButton::IconNofi)
        .Required("iconLock", &GatedButton::iconLock)
        .Required("textName", &GatedButton::textName);
}

// Strictly greater: a button with level 10 opens at a stored 11.
bool GatedButton::IsOpen() const { return Settings::GetInt(LEVELLAST) > level; }

void GatedButton::OnStart() {
    Get<Image>().color = IsOpen() ? Color() : GetColorButtonLock();
    textName->color = IsOpen() ? GetColorUnlock() : GetColorLock();
    iconLock->SetActive(!IsOpen());
}

// The lock is tested first, so a subclass is not asked while the button is locked.
void GatedButton::OnFrame() { IconNofi->SetActive(IsOpen() && HasSomethingWaiting()); }
