/*
 * Puts the stored number on the label when asked, and swells the label for 0.3 seconds without
 * reading the number again.
 */
#include "core/stored_counter.h"

#include "engine/storage/settings.h"
#include "engine/tween/pulse.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"

namespace {

constexpr float popScale = 1.2f;
constexpr auto popTime = 0.3s;

}  // namespace

void StoredCounter::Refresh() { label->SetText(Settings::GetInt(key)); }

void StoredCounter::ShowEffect() { Pop(popScale); }

void StoredCounter::Pop(float scale) { Pulse(label->Object(), popTime, scale); }
