#pragma once

// Where things are on the server. Builds in the field ask for these spellings.
namespace wire::paths {

constexpr auto settings = "/quillbrook/info06242019_37.php";
constexpr auto bundleVersions = "/quillbrook/info.asset.bundle/info_asset_bundle.php";
// Followed by the bundle's name.
constexpr auto bundles = "/quillbrook/assetbundle/";
constexpr auto monsters = "/quillbrook/Level1.txt";
constexpr auto time = "/quillbrook/time";
constexpr auto scores = "/quillbrook/scores";

}  // namespace wire::paths
