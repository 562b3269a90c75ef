/*
 * Turns character ids and weapon kinds into bundle and asset names, and loads what they name. The
 * name getters put one word through a label by way of Format, and the loaders give the result to
 * LoadAssetAsync, which asks IsLoadableName before it touches a bundle. LoadWeaponAssetsAsync
 * gathers several such loads into one shared set and borrows the weapon-part loading of
 * BattleResources. InstallWeaponAssetsLoader offers that same path through a service slot, so it
 * has to run before the slot's users look for a loader.
 */
#include "battle/resources/BattleResourcesUtility.h"

#include "app/ServiceSlot.h"
#include "battle/resources/BattleResources.h"
#include "battle/resources/MapAssets.h"
#include "battle/resources/SkillAssets.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/DefaultWeaponMotionSettings.h"
#include "battle/resources/IWeaponAssetsLoader.h"
#include "battle/resources/ResourceValueNames.h"
#include "battle/resources/WeaponModelRecipe.h"
#include "data/master/MasterData.h"
#include "engine/ui/Texture.h"
#include "net/player/User.h"

namespace Battle {

using Label = BattleResourcesUtility::Label;

// The first pattern names the bundle and the second the asset. Here both take the recipe name, so
// each actor recipe has its own bundle: "PC_0001_0001R_Male" is sought in
// "Character/Recipe/PC_0001_0001R_Male".
const Label BattleResourcesUtility::ActorModelRecipeName{"Character/Recipe/{0}", "{0}"};
// This bundle pattern has no placeholder, nor have the two below: all weapon kinds share the
// bundle, and only the asset name changes.
const Label BattleResourcesUtility::WeaponModelRecipeName{"Weapon/Recipe", "{0}"};
const Label BattleResourcesUtility::WeaponSettingsName{"Character/Common/WeaponSettings", "{0}"};
const Label BattleResourcesUtility::DefaultWeaponMotionSettingsName{"Character/Common/DefaultWeaponMotions", "{0}"};

// The map is built on the first call, so it does not depend on the order in which static objects
// start up, and the returned reference stays valid afterwards.
const std::map<GameDefine::GenderType, std::string>& BattleResourcesUtility::PlayerModelRecipeNames() {
  static const std::map<GameDefine::GenderType, std::string> names{
      {GameDefine::GenderType::Male, "PC_0001_0001R_Male"}, {GameDefine::GenderType::Female, "PC_0002_0001R_Female"}};
  return names;
}

std::string BattleResourcesUtility::GetPlayerModelRecipeName(GameDefine::GenderType gender) {
  auto it = PlayerModelRecipeNames().find(gender);
  return it == PlayerModelRecipeNames().end() ? std::string() : it->second;
}

// Both names must pass. A refusal is logged with the caller's tag, and LoadAssetAsync then ends
// without loading or calling back.
bool BattleResourcesUtility::IsLoadableName(const std::string& tag, const std::string& assetBundleName,
                                            const std::string& assetName) {
  if (BattleResources::IsSafeResourceName(assetBundleName) && BattleResources::IsSafeResourceName(assetName)) return true;
  engine::Debug::LogWarning(tag + ": resource name refused: " + assetBundleName + " / " + assetName);
  return false;
}

// Both outputs are overwritten, with an empty string where the label gives no name, so nothing
// from an earlier call is left in them.
void BattleResourcesUtility::Format(const Label& label, const std::string& argument, std::string& assetBundleName,
                                    std::string& assetName) {
  std::optional<std::string> bundle, asset;
  label.GetName(bundle, asset, argument);
  assetBundleName = bundle.value_or("");
  assetName = asset.value_or("");
}

void BattleResourcesUtility::GetActorModelRecipeName(int32_t masterCharacterId, std::string& assetBundleName,
                                                     std::string& assetName) {
  std::string recipe;
  std::shared_ptr<Master::mst_characters> row;
  auto characters = Master::MasterData::Characters();
  // The missing row is tested before the player's id, so even the player's own id gets the male
  // recipe when the table has no row for it, whatever the user's gender.
  if (!characters || !characters->TryGetValue(masterCharacterId, row) || !row)
    recipe = GetPlayerModelRecipeName(GameDefine::GenderType::Male);
  else if (masterCharacterId == static_cast<int32_t>(GameDefine::ID::PlayerCharacter))
    recipe = GetPlayerModelRecipeName(Ostrel::Network::User::gender());
  else
    recipe = row->actor_recipe;
  Format(ActorModelRecipeName, recipe, assetBundleName, assetName);
}

void BattleResourcesUtility::GetWeaponModelRecipeName(SoulbrandType type, std::string& assetBundleName,
                                                      std::string& assetName) {
  Format(WeaponModelRecipeName, ResourceValueNames::Of(type), assetBundleName, assetName);
}
void BattleResourcesUtility::GetWeaponSettingsName(SoulbrandType type, std::string& assetBundleName,
                                                   std::string& assetName) {
  Format(WeaponSettingsName, ResourceValueNames::Of(type), assetBundleName, assetName);
}
void BattleResourcesUtility::GetDefaultWeaponMotionSettingsName(SoulbrandType type, std::string& assetBundleName,
                                                                std::string& assetName) {
  Format(DefaultWeaponMotionSettingsName, ResourceValueNames::Of(type), assetBundleName, assetName);
}

engine::Routine BattleResourcesUtility::LoadActorModelRecipeAsync(engine::Behaviour* routineCaller,
                                                                  int32_t masterCharacterId,
                                                                  std::function<void(ActorModelRecipe*)> OnLoadModelRecipe) {
  std::string bundle, asset;
  GetActorModelRecipeName(masterCharacterId, bundle, asset);
  // If the recipe cannot be loaded, OnLoadModelRecipe is not called, so a caller that waits on the
  // callback must also watch for the routine's end.
  co_await LoadAssetAsync<ActorModelRecipe>(routineCaller, "Actor Recipe", bundle, asset, std::move(OnLoadModelRecipe));
}

// Loads the base recipe, then the three weapon parts, then the motions. The base recipe and the
// motions go by the short weapon's kind alone; the long and shield kinds affect only their own
// parts.
engine::Routine BattleResourcesUtility::LoadWeaponAssetsAsync(
    engine::Behaviour* routineCaller, SoulbrandType shortSoulbrandType, std::string shortResourceID,
    SoulbrandType longSoulbrandType, std::string longResourceID, SoulbrandType shieldSoulbrandType,
    std::string shieldResourceID, std::function<void(std::shared_ptr<SimpleWeaponAssets>)> OnLoadWeaponAssets) {
  auto assets = std::make_shared<SimpleWeaponAssets>();
  // The callbacks and the part list write through this pointer; the shared pointer in the routine
  // keeps the set alive until the last await is over.
  SimpleWeaponAssets* a = assets.get();
  std::string bundle, asset;
  GetWeaponModelRecipeName(shortSoulbrandType, bundle, asset);
  // A failed load leaves baseRecipe as it was constructed, and the later steps still run.
  co_await LoadAssetAsync<WeaponModelRecipe>(routineCaller, "Weapon Recipe", bundle, asset,
                                             [a](WeaponModelRecipe* recipe) { a->baseRecipe = recipe; });

  using Part = BattleResources::WeaponPartLoad;
  // Each entry pairs a kind and resource id with the field that receives its model, so the slot
  // address and the SoulbrandPart must agree.
  co_await BattleResources::LoadWeaponPartsAsync(
      {Part{shortSoulbrandType, shortResourceID, SoulbrandPart::ShortRange, &a->shortModel},
       Part{longSoulbrandType, longResourceID, SoulbrandPart::LongRange, &a->longModel},
       Part{shieldSoulbrandType, shieldResourceID, SoulbrandPart::Shield, &a->shieldModel}},
      routineCaller);

  GetDefaultWeaponMotionSettingsName(shortSoulbrandType, bundle, asset);
  co_await LoadAssetAsync<DefaultWeaponMotionSettings>(
      routineCaller, "Default Weapon Motions", bundle, asset,
      [a](DefaultWeaponMotionSettings* settings) { a->shortWeaponMotionSettings = settings; });
  // The callback receives the set itself; without a callback the set is freed when the routine
  // ends.
  if (OnLoadWeaponAssets) OnLoadWeaponAssets(std::move(assets));
}

namespace {

// Fits the static loader to the interface. It has no fields, so one instance can serve several
// loads at once.
class BundleWeaponAssetsLoader : public IWeaponAssetsLoader {
 public:
  engine::Routine LoadWeaponAssetsAsync(SoulbrandType shortType, std::string shortResourceID, SoulbrandType longType,
                                        std::string longResourceID, SoulbrandType shieldType,
                                        std::string shieldResourceID,
                                        std::function<void(std::shared_ptr<SimpleWeaponAssets>)> onLoaded) override {
    // The interface has no routine caller to pass on, so null goes in its place.
    return BattleResourcesUtility::LoadWeaponAssetsAsync(nullptr, shortType, std::move(shortResourceID), longType,
                                                         std::move(longResourceID), shieldType,
                                                         std::move(shieldResourceID), std::move(onLoaded));
  }
};

}  // namespace

void BattleResourcesUtility::InstallWeaponAssetsLoader() {
  app::ServiceSlot<IWeaponAssetsLoader>::Set(std::make_shared<BundleWeaponAssetsLoader>());
}

}  // namespace Battle
