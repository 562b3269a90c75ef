/*
 * Assembles weapons and display figures from recipes. CreateMotionActor copies the figure
 * template, lets the model recipe build a model under it, then sets up the offset absorber and the
 * animation before it makes the weapon, because the weapon is handed that animation and hangs on a
 * node of the model. CreateMotionActorAsync looks up the character, loads its weapon assets when
 * wanted, and builds the figure inside the callback of the model recipe's load. The finished
 * figure therefore reaches the caller through the callback, not through the end of the routine.
 */
#include "battle/resources/ActorBuildUtility.h"

#include <memory>

#include "battle/actors/ActorAnimation.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/BattleResourcesUtility.h"
#include "battle/resources/SimpleWeaponAssets.h"
#include "data/master/MasterData.h"
#include "engine/Debug.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"

namespace Battle {

// The returned component does not always sit on the same object: it is on the object the recipe
// built when there is a model, and on the "Weapon" node itself when there is none.
ActorWeapon* ActorBuildUtility::CreateCharacterWeapon(engine::Transform* weaponParent, WeaponModelRecipe* baseRecipe,
                                                      const WeaponMeshData& shortMeshData,
                                                      const WeaponMeshData& longMeshData,
                                                      const WeaponMeshData& shieldMeshData,
                                                      ActorAnimation* actorAnimation, WeaponSettings* shortSettings,
                                                      WeaponSettings* longSettings, ActionHeader* shortNormalAttack,
                                                      ActionHeader* longNormalAttack, ActionHeader* continueHeaderFirst,
                                                      WeaponForm defaultForm) {
  engine::SceneObject* weapon = engine::SceneObject::Create("Weapon");
  engine::Transform* t = weapon->GetTransform();
  if (weaponParent) t->SetParent(weaponParent, false);
  t->SetLocalPosition(engine::Vector3::zero);
  t->SetLocalRotation(engine::Quaternion::identity);
  t->SetLocalScale(engine::Vector3::one);

  // Only the short form's mesh id goes to the base recipe; the mesh data of all three parts is
  // applied by AddParts below.
  std::shared_ptr<WeaponModel> model = baseRecipe ? baseRecipe->Make(t, shortMeshData.meshID()) : nullptr;
  if (!model || !model->_model) {
    engine::Debug::LogWarning("weapon recipe missing or empty: the weapon has no model");
    auto* empty = weapon->AddComponent<ActorWeapon>();
    empty->Initialize(actorAnimation, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, defaultForm);
    return empty;
  }
  WeaponBuildUtility::AddParts(*model, shortMeshData, longMeshData, shieldMeshData, t);
  // The holder is fetched first because the model pointer is moved into Initialize and must not be
  // read afterwards.
  engine::SceneObject* holder = model->_model.Get();
  auto* actorWeapon = holder->AddComponent<ActorWeapon>();
  actorWeapon->Initialize(actorAnimation, std::move(model), shortSettings, longSettings, shortNormalAttack,
                          longNormalAttack, continueHeaderFirst, defaultForm);
  return actorWeapon;
}

// The component goes straight onto the enemy's object, with no model, settings or attack scripts,
// and starts in the short form.
ActorWeapon* ActorBuildUtility::CreateEnemyWeapon(engine::SceneObject* enemy, ActorAnimation* actorAnimation) {
  if (!enemy) return nullptr;
  auto* weapon = enemy->AddComponent<ActorWeapon>();
  weapon->Initialize(actorAnimation, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, WeaponForm::Short);
  return weapon;
}

MotionActor* ActorBuildUtility::CreateMotionActor(bool useWeapon, ActorModelRecipe* modelRecipe,
                                                  WeaponModelRecipe* baseRecipe, const WeaponMeshData& shortModel,
                                                  const WeaponMeshData& longModel, const WeaponMeshData& shieldModel,
                                                  WeaponSettings* shortSettings, WeaponSettings* longSettings,
                                                  ActionHeader* shortNormalAttack, ActionHeader* longNormalAttack,
                                                  ActionHeader* continueHeaderFirst) {
  if (!modelRecipe) return nullptr;
  engine::Ref<engine::SceneObject> figureTemplate = engine::Resources::Load<engine::SceneObject>(MotionActor::kTemplatePath);
  if (!figureTemplate) {
    engine::Debug::LogError(std::string("figure template missing: ") + MotionActor::kTemplatePath);
    return nullptr;
  }
  engine::SceneObject* copy = engine::Instantiate(figureTemplate.Get());
  auto* figure = copy ? copy->GetComponent<MotionActor>() : nullptr;
  if (!figure) return nullptr;
  copy->SetName(modelRecipe->Name());

  // The weapon's controller is chosen only when both a base recipe and short settings are given.
  // Otherwise null is passed on, and ActorModelRecipe::Make falls back to the recipe's own
  // controller, as happens for figures from CreateMotionActorAsync, which passes no settings.
  engine::RuntimeAnimatorController* anicon = nullptr;
  if (baseRecipe && shortSettings)
    anicon = modelRecipe->SkeletonType() == ActorModelSkeletonType::Character_Female ? shortSettings->femaleCharaAniCon()
                                                                                      : shortSettings->charaAniCon();
  figure->actorModel = modelRecipe->Make(copy->GetTransform(), anicon);
  // A recipe that builds no model still yields a figure, but one without animation setup or
  // weapon, so callers have to check actorModel.
  if (!figure->actorModel) return figure;

  ActorAnimation* animation = figure->actorAnimation();
  if (AbsorbMotionOffset* absorber = figure->absorbMotionOffset())
    absorber->Initialize(copy->GetTransform(), figure->actorModel);
  if (animation) animation->Initialize(figure->actorModel->_modelParent.Get());

  if (useWeapon) {
    // Only the first attach node is used. Its entry can be null, since the recipe keeps a place
    // for names it did not find; the weapon then hangs on the figure's root.
    engine::Transform* attach =
        figure->actorModel->_modelWeaponAttach.empty() ? nullptr : figure->actorModel->_modelWeaponAttach[0].Get();
    figure->weapon = CreateCharacterWeapon(attach ? attach : copy->GetTransform(), baseRecipe, shortModel, longModel,
                                           shieldModel, animation, shortSettings, longSettings, shortNormalAttack,
                                           longNormalAttack, continueHeaderFirst, WeaponForm::Short);
  } else {
    // _modelParent is the "ModelSet" node that the recipe created, so the weapon component lands
    // there rather than on the model itself.
    engine::Transform* parent = figure->actorModel->_modelParent.Get();
    figure->weapon = CreateEnemyWeapon(parent ? parent->GetSceneObject() : copy, animation);
  }
  return figure;
}

MotionActor* ActorBuildUtility::CreateMotionActor(ActorModelRecipe* modelRecipe) {
  const WeaponMeshData none;
  return CreateMotionActor(false, modelRecipe, nullptr, none, none, none, nullptr, nullptr, nullptr, nullptr, nullptr);
}

engine::Routine ActorBuildUtility::CreateMotionActorAsync(engine::Behaviour* routineCaller, int32_t masterCharacterId,
                                                          bool useWeapon,
                                                          std::function<void(MotionActor*)> OnCreateMotionActor) {
  std::shared_ptr<Master::mst_characters> character;
  auto characters = Master::MasterData::Characters();
  if (!characters || !characters->TryGetValue(masterCharacterId, character) || !character) {
    engine::Debug::LogWarning("no master character " + std::to_string(masterCharacterId) + " for a figure");
    co_return;
  }
  // Decided before the weapon lookup, so the player character needs no weapon row in the master
  // data.
  if (masterCharacterId == static_cast<int32_t>(GameDefine::ID::PlayerCharacter)) useWeapon = false;

  // Shared with both callbacks because the model load may run on routineCaller after this routine
  // has ended. It starts out empty and stays so when no weapon is wanted or the load delivers
  // none; with a weapon wanted, the figure then gets a weapon component without a model.
  auto kept = std::make_shared<SimpleWeaponAssets>();
  if (useWeapon) {
    std::shared_ptr<Master::mst_weapons> weapon;
    auto weapons = Master::MasterData::Weapons();
    // A missing weapon row gives up the whole figure, unlike weapon assets that fail to load,
    // which cost it only the weapon model.
    if (!weapons || !weapons->TryGetValue(character->fixed_equip_weapon_id, weapon) || !weapon) {
      engine::Debug::LogError("no master weapon " + std::to_string(character->fixed_equip_weapon_id) +
                              " for the figure of character " + std::to_string(masterCharacterId));
      co_return;
    }
    co_await BattleResourcesUtility::LoadWeaponAssetsAsync(
        routineCaller, static_cast<SoulbrandType>(weapon->short_form_type()), weapon->resource_id1(),
        static_cast<SoulbrandType>(weapon->long_form_type()), weapon->resource_id2(),
        static_cast<SoulbrandType>(weapon->shield_form_type()), weapon->resource_id3(),
        [kept](std::shared_ptr<SimpleWeaponAssets> assets) {
          if (assets) *kept = *assets;
        });
  }
  auto load = BattleResourcesUtility::LoadActorModelRecipeAsync(
      routineCaller, masterCharacterId, [useWeapon, kept, OnCreateMotionActor](ActorModelRecipe* recipe) {
        MotionActor* figure = CreateMotionActor(useWeapon, recipe, kept->baseRecipe.Get(), kept->shortModel,
                                                kept->longModel, kept->shieldModel, nullptr, nullptr, nullptr, nullptr,
                                                nullptr);
        // A failed build is not reported: the callback runs only with a figure, though that figure
        // may lack a model.
        if (figure && OnCreateMotionActor) OnCreateMotionActor(figure);
      });
  // With a caller, the load is started on it and this routine ends without waiting for the figure.
  // Without one, the load is awaited here, so the routine ends after it.
  if (routineCaller) routineCaller->StartRoutine(std::move(load));
  else co_await std::move(load);
}

}  // namespace Battle
