#include "engine/scene/schema.h"
#include "services/ads/ad_card.h"
#include "services/ads/ads_manager.h"
#include "services/ads/rewarded_video.h"
#include "services/content/asset_bundle_json.h"
#include "services/content/download_asset_bundle.h"
#include "services/content/load_scene_asset_bundle.h"
#include "services/content/manager_asset_bundle.h"
#include "services/content/manager_level_json.h"
#include "services/content/monster_id.h"
#include "services/platform/dialog_leaderboard.h"
#include "services/platform/leaderboard_manager_custom.h"
#include "services/platform/push_manager.h"
#include "services/settings/load_json.h"
#include "services/settings/prompts.h"

namespace {

const Components<AdCard, AdsManager, RewardedVideo> ads;
const Components<AssetBundleJson, DownloadAssetBundle, LoadSceneAssetBundle, ManagerAssetBundle,
                 ManagerLevelJson, MonsterID>
    content;
const Components<DialogLeaderboard, LeaderboardManagerCustom, PushManager> platform;
const Components<DialogMaintain, DialogUpdate, DialogUpdateArena, LoadJSON> settings;

}  // namespace
