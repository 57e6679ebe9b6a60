/*
 * Defines four constant Components objects whose type arguments list the component classes for
 * data, dialogs, timers and the rest. Nothing refers to the objects by name; what they do, they do
 * when constructed, as the program starts.
 */
#include "core/analytics/screen_analytics.h"
#include "core/data/connect_data.h"
#include "core/data/load_data_json.h"
#include "core/data/save_watch.h"
#include "core/data/update_version_old.h"
#include "core/dialogs/dialog_manager.h"
#include "core/dialogs/toast.h"
#include "core/events/delegate_manager.h"
#include "core/sound/sound_manager_custom.h"
#include "core/timers/timer_manager.h"
#include "core/timers/timer_spin.h"
#include "engine/scene/schema.h"

namespace {

const Components<ConnectData, LoadDataJson, SaveWatch, UpdateVersionOld> store;
const Components<DialogManager, KeptClear, ManagerClickDialog, Toast> dialogs;
const Components<TimerManager, TimerSpin> timers;
const Components<DelegateManager, ScreenAnalytics, SoundManagerCustom> others;

}  // namespace
