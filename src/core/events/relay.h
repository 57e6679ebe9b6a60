/*
 * Passes events between screens that need not know each other. The sender calls one of the inline
 * functions, which raises a game-wide signal with its argument, and listeners connect to the
 * signal itself. The functions neither check nor keep what they pass on.
 */
#pragma once

#include "engine/game_wide.h"
#include "engine/scene/signal.h"

// Where the hero, booster, timer and ranking screens hear of each other:
//     Relay::dlgUpdateHero.Connect(*this, &ItemSelectHeroUpdate::UpdateHero);
namespace Relay {

using OnEventBackend = Signal<bool>;    // whether the service's call succeeded
using OnEventEquipItem = Signal<int>;   // a booster id
using OnEventSelectHero = Signal<int>;  // a hero id
using OnEventTimers = Signal<>;
using OnEventLoginFacebook = Signal<bool>;

inline auto& dlgBackendSetRankCallback = GameWide<OnEventBackend>();
inline auto& dlgBackendTimeCallback = GameWide<OnEventBackend>();
inline auto& dlgBackendLoadFinish = GameWide<OnEventBackend>();
inline auto& dlgBackendGetListRankCallback = GameWide<OnEventBackend>();
inline auto& dlgBackendGetMyRankCallback = GameWide<OnEventBackend>();
// Carries a booster id, while the four signals after it carry hero ids. Both are plain ints, so
// the compiler does not notice when they are mixed up.
inline auto& dlgOnClickEquip = GameWide<OnEventEquipItem>();
inline auto& dlgOnClickEquipHero = GameWide<OnEventSelectHero>();
inline auto& dlgOnClickHeroSelect = GameWide<OnEventSelectHero>();
inline auto& dlgOnUnlockNewHero = GameWide<OnEventSelectHero>();
inline auto& dlgUpdateHero = GameWide<OnEventSelectHero>();
// Each TimerImpl connects to it in OnCreate, and answers by setting itself up and reading its
// saved end time.
inline auto& dlgEventTimeStart = GameWide<OnEventTimers>();
inline auto& dlgOnLoginFacebook = GameWide<OnEventLoginFacebook>();

inline void OnSetRankingCallback(bool succeeded) { dlgBackendSetRankCallback.Raise(succeeded); }
// Raises the same signal as OnSetRankingCallback, so a listener cannot tell an edited rank from a
// new one.
inline void OnEditRankingCallback(bool succeeded) { dlgBackendSetRankCallback.Raise(succeeded); }
inline void OnTimeServerCallback(bool succeeded) { dlgBackendTimeCallback.Raise(succeeded); }
inline void OnLoadRankFinish(bool succeeded) { dlgBackendLoadFinish.Raise(succeeded); }
inline void OnGetRankingCallback(bool succeeded) { dlgBackendGetListRankCallback.Raise(succeeded); }
inline void OnGetMyRankingCallback(bool succeeded) { dlgBackendGetMyRankCallback.Raise(succeeded); }
inline void OnClickBooster(int boosterId) { dlgOnClickEquip.Raise(boosterId); }
// Goes out on the equip signal, while OnClickSelectHeroUpdate goes out on the select signal.
inline void OnClickSelectHeroArena(int heroId) { dlgOnClickEquipHero.Raise(heroId); }
inline void OnClickSelectHeroUpdate(int heroId) { dlgOnClickHeroSelect.Raise(heroId); }
inline void OnUnlockNewHero(int heroId) { dlgOnUnlockNewHero.Raise(heroId); }
inline void OnUpdateHero(int heroId) { dlgUpdateHero.Raise(heroId); }
inline void OnTimeStart() { dlgEventTimeStart.Raise(); }
inline void OnLoginFacebook(bool succeeded) { dlgOnLoginFacebook.Raise(succeeded); }

}  // namespace Relay
