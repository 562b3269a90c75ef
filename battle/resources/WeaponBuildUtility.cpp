/*
 * Builds a display weapon in stages: master row to resource ids, ids to loaded assets, assets to a
 * model with its parts, and model to an initialized SimpleWeapon. Each asynchronous overload
 * awaits the next stage, and the loader's callback enters the synchronous CreateSimpleWeapon. A
 * stage that fails ends the chain early, so the caller's callback runs only with a finished weapon
 * and must not be relied on as a completion signal.
 */
#include "battle/resources/WeaponBuildUtility.h"

#include <memory>

#include "app/ServiceSlot.h"
#include "battle/resources/BattleResourcesUtility.h"
#include "battle/resources/IWeaponAssetsLoader.h"
#include "data/master/MasterData.h"
#include "engine/Debug.h"
#include "engine/SceneObject.h"

namespace Battle {

void WeaponBuildUtility::AddParts(WeaponModel& model, const WeaponMeshData& shortMeshData,
                                  const WeaponMeshData& longMeshData, const WeaponMeshData& shieldMeshData,
                                  engine::Transform* jointRoot) {
  model.AddMesh(shortMeshData, SoulbrandPart::ShortRange);
  model.AddMesh(longMeshData, SoulbrandPart::LongRange);
  model.AddMesh(shieldMeshData, SoulbrandPart::Shield);
  model.SetShortName(kShortName);
  model.SetLongName(kLongName);
  model.SetShieldName(kShieldName);
  model._jointRoot = jointRoot;
}

SimpleWeapon* WeaponBuildUtility::CreateSimpleWeapon(engine::SceneObject* weapon, WeaponModelRecipe* baseRecipe,
                                                     const WeaponMeshData& shortMeshData,
                                                     const WeaponMeshData& longMeshData,
                                                     const WeaponMeshData& shieldMeshData,
                                                     engine::Object* shortWeaponMotionSettings,
                                                     WeaponForm defaultForm) {
  // The recipe and the weapon object are both used just below, so either one missing ends the
  // build before anything is made.
  if (!weapon || !baseRecipe) return nullptr;
  std::shared_ptr<WeaponModel> model = baseRecipe->Make(weapon->GetTransform(), shortMeshData.meshID());
  if (!model || !model->_model) return nullptr;
  // The parts have to be on the model before Initialize, because its form change shows or hides
  // their meshes; parts added later would miss that first update.
  AddParts(*model, shortMeshData, longMeshData, shieldMeshData, weapon->GetTransform());
  // Taken out first because the model pointer is moved into the component below. The component
  // sits on the built model's own object, not on the weapon object passed in.
  engine::SceneObject* holder = model->_model.Get();
  auto* simple = holder->AddComponent<SimpleWeapon>();
  // The settings arrive as a plain engine object, which selects the overload that casts them. An
  // object of another type counts as no settings: the weapon is still built, but its forms play no
  // clip and the handled ones show every part.
  simple->Initialize(std::move(model), shortWeaponMotionSettings, defaultForm);
  return simple;
}

// The resource ids and the callback are taken by value, so the routine's frame owns them while it
// is suspended; references could dangle once the calling code has returned.
engine::Routine WeaponBuildUtility::CreateSimpleWeaponAsync(engine::Behaviour* routineCaller,
                                                            SoulbrandType shortSoulbrandType,
                                                            std::string shortResourceID, SoulbrandType longSoulbrandType,
                                                            std::string longResourceID,
                                                            SoulbrandType shieldSoulbrandType,
                                                            std::string shieldResourceID,
                                                            std::function<void(SimpleWeapon*)> OnCreateSimpleWeapon,
                                                            WeaponForm weaponForm) {
  // The bundles serve display weapons unless another loader was installed.
  if (!app::ServiceSlot<IWeaponAssetsLoader>::Get()) BattleResourcesUtility::InstallWeaponAssetsLoader();
  // Looked up again because the install above may just have filled the slot. If it is still empty,
  // the routine ends without a callback.
  IWeaponAssetsLoader* loader = app::ServiceSlot<IWeaponAssetsLoader>::Get();
  if (!loader || !routineCaller) co_return;
  // Held as an engine reference and tested again in the callback, since the object may be gone
  // when loading ends. The routineCaller pointer itself is not used after this line.
  engine::Ref<engine::SceneObject> caller = routineCaller->GetSceneObject();
  co_await loader->LoadWeaponAssetsAsync(
      shortSoulbrandType, std::move(shortResourceID), longSoulbrandType, std::move(longResourceID), shieldSoulbrandType,
      std::move(shieldResourceID), [caller, OnCreateSimpleWeapon, weaponForm](std::shared_ptr<SimpleWeaponAssets> assets) {
        if (!assets || !caller) return;
        SimpleWeapon* weapon = CreateSimpleWeapon(caller.Get(), assets->baseRecipe.Get(), assets->shortModel,
                                                  assets->longModel, assets->shieldModel,
                                                  assets->shortWeaponMotionSettings.Get(), weaponForm);
        // The callback is optional: with an empty one the weapon is still built and stays in the
        // scene.
        if (weapon && OnCreateSimpleWeapon) OnCreateSimpleWeapon(weapon);
      });
}

engine::Routine WeaponBuildUtility::CreateSimpleWeaponAsync(engine::Behaviour* routineCaller, int32_t masterWeaponId,
                                                            std::function<void(SimpleWeapon*)> OnCreateSimpleWeapon) {
  std::shared_ptr<Master::mst_weapons> row;
  auto weapons = Master::MasterData::Weapons();
  // Covers a table that is not there, an id without a row and a null row alike; all three log the
  // same warning with the id.
  if (!weapons || !weapons->TryGetValue(masterWeaponId, row) || !row) {
    engine::Debug::LogWarning("WeaponBuildUtility: no master weapon " + std::to_string(masterWeaponId));
    co_return;
  }
  // Only 1 selects the short form. Any other value, such as 0 or 2, starts the weapon in the long
  // form, so a display weapon made from a master row never starts as a shield.
  const WeaponForm form = row->default_part_type() == 1 ? WeaponForm::Short : WeaponForm::Long;
  // Resource ids 1, 2 and 3 belong to the short, long and shield parts in that order, and each
  // must stay paired with its own form type. The types are cast straight from the row without a
  // range check. Awaiting the inner routine keeps this one running until the load is over.
  co_await CreateSimpleWeaponAsync(routineCaller, static_cast<SoulbrandType>(row->short_form_type()),
                                   row->resource_id1(), static_cast<SoulbrandType>(row->long_form_type()),
                                   row->resource_id2(), static_cast<SoulbrandType>(row->shield_form_type()),
                                   row->resource_id3(), std::move(OnCreateSimpleWeapon), form);
}

}  // namespace Battle
