/*
 * Fills the game-wide shop list on creation; a file that cannot be read throws before the list is
 * replaced.
 */
#include "core/data/load_data_json.h"

#include "base/log.h"
#include "core/data/connect_data.h"
#include "core/data/tables.h"
#include "core/lasting.h"

void LoadDataJson::OnCreate() {
    KeepFirst(*this, instance);
    characterShopList = Tables::ShopHeroes(ConnectData::GetDataAsset("DataShop"));
    Log::Debug("Heroes in the shop: {}", characterShopList.size());
}
