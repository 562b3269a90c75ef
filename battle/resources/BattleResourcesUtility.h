#pragma once
// Names and loads of battle assets outside the battle's cache, for screens that show one figure
// or one weapon: model recipes by character or gender, weapon recipes, settings and motions by
// kind, and a display weapon's whole set.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "app/GameDefine.h"
#include "battle/resources/SimpleWeaponAssets.h"
#include "battle/resources/SoulbrandType.h"
#include "data/assetbundles/AssetBundleLabelInfo.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "engine/Behaviour.h"
#include "engine/Debug.h"
#include "engine/Routine.h"

namespace Battle {

class ActorModelRecipe;

class BattleResourcesUtility {
 public:
  BattleResourcesUtility() = delete;
  using Label = Tarn::AssetBundles::AssetBundleLabelInfo;

  static const Label ActorModelRecipeName, WeaponModelRecipeName, WeaponSettingsName, DefaultWeaponMotionSettingsName;

  // The player's model recipe by gender; only Male and Female have one (others give "").
  static const std::map<GameDefine::GenderType, std::string>& PlayerModelRecipeNames();
  static std::string GetPlayerModelRecipeName(GameDefine::GenderType gender);
  // A character missing from the master data gets the male player's recipe; id 1 the signed-in
  // player's gender's.
  static void GetActorModelRecipeName(int32_t masterCharacterId, std::string& assetBundleName, std::string& assetName);
  static void GetWeaponModelRecipeName(SoulbrandType type, std::string& assetBundleName, std::string& assetName);
  static void GetWeaponSettingsName(SoulbrandType type, std::string& assetBundleName, std::string& assetName);
  static void GetDefaultWeaponMotionSettingsName(SoulbrandType type, std::string& assetBundleName,
                                                 std::string& assetName);

  static engine::Routine LoadActorModelRecipeAsync(engine::Behaviour* routineCaller, int32_t masterCharacterId,
                                                   std::function<void(ActorModelRecipe*)> OnLoadModelRecipe);
  // Calls back once, after the last step, whatever was found.
  static engine::Routine LoadWeaponAssetsAsync(engine::Behaviour* routineCaller, SoulbrandType shortSoulbrandType,
                                               std::string shortResourceID, SoulbrandType longSoulbrandType,
                                               std::string longResourceID, SoulbrandType shieldSoulbrandType,
                                               std::string shieldResourceID,
                                               std::function<void(std::shared_ptr<SimpleWeaponAssets>)> OnLoadWeaponAssets);

  // One asset, its bundle reference given back as soon as it is taken; a missing asset (or a name
  // outside the bundle tree) calls nothing back.
  template <class T>
  static engine::Routine LoadAssetAsync(engine::Behaviour* /*routineCaller*/, std::string tag, std::string assetBundleName,
                                        std::string assetName, std::function<void(T*)> onLoad) {
    if (!IsLoadableName(tag, assetBundleName, assetName)) co_return;
    auto op = ::AssetBundles::AssetBundleManager::LoadAssetAsync(assetBundleName, assetName,
                                                                 engine::AssetTypeQuery::Of<T>());
    if (!op) co_return;
    co_await engine::WaitUntil{[op] { return op->IsDone(); }};
    T* loaded = op->template GetAsset<T>();
    ::AssetBundles::AssetBundleManager::UnloadAssetBundle(assetBundleName, true);
    if (!loaded) {
      Error(tag, assetBundleName, assetName);
      co_return;
    }
    if (onLoad) onLoad(loaded);
  }
  static void Error(const std::string& /*tag*/, const std::string& /*assetBundleName*/,
                    const std::string& /*assetName*/) {}

  // Puts this loader into the display weapons' loader slot.
  static void InstallWeaponAssetsLoader();

 private:
  // Names inside the bundle tree only (logged otherwise).
  static bool IsLoadableName(const std::string& tag, const std::string& assetBundleName, const std::string& assetName);
  static void Format(const Label& label, const std::string& argument, std::string& assetBundleName,
                     std::string& assetName);
};

}  // namespace Battle
