/*
 * Builds an actor's parts in two steps, each run after the same step of the inner builder.
 * BuildModel makes the model on a relay controller, wires receivers, absorber and animation to it,
 * then hangs the weapon on it. BuildActions adds the script player and fills it with skills, but
 * only when HasScripts finds something to play. The free functions at the end later ask those same
 * parts whether a given action has a script, so they give meaningful answers only after both
 * steps.
 */
#include "battle/presentation/ActorPartsBuilder.h"

#include <utility>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorAnimation.h"
#include "battle/actors/ActorExtension.h"
#include "battle/flow/ActorInfo.h"
#include "battle/presentation/ActionHeaderEventReceiver.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorAnimatorReceiver.h"
#include "battle/presentation/ActorFormChanger.h"
#include "battle/presentation/ActorStateMachineBehaviour.h"
#include "battle/presentation/MeshRendererUtility.h"
#include "battle/presentation/SoundService.h"
#include "battle/resources/AbsorbMotionOffset.h"
#include "battle/resources/ActionHeader.h"
#include "battle/resources/ActorAssets.h"
#include "battle/resources/ActorBuildUtility.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/ActorModelRecipe.h"
#include "battle/resources/ActorWeapon.h"
#include "battle/resources/MotionBalancer.h"
#include "battle/skill/ActorSkillBuilder.h"
#include "battle/skill/Skill.h"
#include "battle/skill/SkillRecipe.h"
#include "battle/turn/LinkSupportManager.h"
#include "engine/SceneObject.h"
#include "engine/animation/AnimatorControllerCopy.h"

namespace Battle::Presentation {

namespace {

template <class T>
T* Ensure(engine::SceneObject* object) {
  // Reuses a component that is already there, so an inner builder or a repeated build does not
  // leave two of the same kind on the object.
  T* found = object->GetComponent<T>();
  return found ? found : object->AddComponent<T>();
}

ActorWeapon* WeaponOf(Actor& actor) { return actor.GetSceneObject()->GetComponentInChildren<ActorWeapon>(true); }

}  // namespace

bool Playable(const ActionHeader* script) { return script && !script->events().empty(); }

bool ActorPartsBuilder::HasScripts(const ActorAssets* assets) {
  if (!assets) return false;
  // One playable script anywhere is enough, whether a normal attack, an active skill or a passive
  // one. Empty skill slots are passed over.
  if (Playable(assets->weapon.shortNormalAttack.Get()) || Playable(assets->weapon.longNormalAttack.Get())) return true;
  for (const auto& skill : assets->skills)
    if (skill && Playable(skill->actionHeader.Get())) return true;
  for (const auto& skill : assets->passiveSkills)
    if (skill && Playable(skill->actionHeader.Get())) return true;
  return false;
}

std::shared_ptr<engine::RuntimeAnimatorController> ActorPartsBuilder::RelayController(const ActorAssets& assets,
                                                                                      const ActorModelRecipe& recipe) {
  engine::RuntimeAnimatorController* source = nullptr;
  if (WeaponSettings* settings = assets.weapon.shortSettings.Get())
    source = recipe.SkeletonType() == ActorModelSkeletonType::Character_Female ? settings->femaleCharaAniCon()
                                                                                : settings->charaAniCon();
  // Reached with a null source both when there are no short settings and when those settings lack
  // the controller for this skeleton.
  if (!source) source = recipe.anicon.Get();
  if (!source) return nullptr;
  // The relay is added to a copy because the source belongs to the assets: changing it in place
  // would add the behaviours again with each actor built from them.
  std::shared_ptr<engine::RuntimeAnimatorController> copy = engine::CopyController(*source);
  ActorStateMachineBehaviour::AddToStates(*copy);
  return copy;
}

void ActorPartsBuilder::BuildModel(Actor& actor, const ActorInfo& info) {
  if (inner_) inner_->BuildModel(actor, info);
  engine::SceneObject* object = actor.GetSceneObject();
  engine::Transform* self = actor.GetTransform();
  ActorAssets* assets = info.assets.get();
  auto* absorber = Ensure<AbsorbMotionOffset>(object);
  Ensure<MotionBalancer>(object);
  ActorAnimation* animation = actor.anime();

  if (ActorModelRecipe* recipe = assets ? assets->recipe.Get() : nullptr) {
    std::shared_ptr<engine::RuntimeAnimatorController> controller = RelayController(*assets, *recipe);
    actor.model = recipe->Make(self, controller.get());
    // The model's animator runs its own copy of this one; keep it with the model all the same.
    if (actor.model && controller) actor.model->ownedControllers.push_back(std::move(controller));
  }
  // Tests the actor's model, not the recipe, so a model set by the inner builder is wired up too
  // when there is no recipe.
  if (const std::shared_ptr<ActorModel>& model = actor.model) {
    for (const auto& part : model->_models)
      if (part) Ensure<ActorAnimatorReceiver>(part.Get())->actor = &actor;
    absorber->Initialize(self, model);
    if (animation) animation->Initialize(model->_modelParent.Get());
  }

  const std::shared_ptr<ActorModel>& model = actor.model;
  // The actor is not initialised yet: its kind comes from its data.
  if (ActorExtension::IsCharacter(info.data.type)) {
    // The first attach node carries the weapon; without a model or a node it hangs on the actor
    // itself.
    engine::Transform* attach = model && !model->_modelWeaponAttach.empty() ? model->_modelWeaponAttach[0].Get() : nullptr;
    // Lets a character without assets go through the same call with empty weapon parts. It is a
    // named local because `w` refers to it until the weapon is created.
    const WeaponAssets none;
    const WeaponAssets& w = assets ? assets->weapon : none;
    ActorBuildUtility::CreateCharacterWeapon(attach ? attach : self, w.baseRecipe.Get(), w.shortModel, w.longModel,
                                             w.shieldModel, animation, w.shortSettings.Get(), w.longSettings.Get(),
                                             w.shortNormalAttack.Get(), w.longNormalAttack.Get(),
                                             w.continueHeaderFirst.Get(), info.data.defaultForm);
  } else {
    // An enemy's weapon goes on the model's parent object, or on the actor's own object without
    // one.
    engine::Transform* parent = model ? model->_modelParent.Get() : nullptr;
    ActorBuildUtility::CreateEnemyWeapon(parent ? parent->GetSceneObject() : object, animation);
  }
}

void ActorPartsBuilder::BuildActions(Actor& actor, const ActorInfo& info) {
  if (inner_) inner_->BuildActions(actor, info);
  engine::SceneObject* object = actor.GetSceneObject();
  ActorAssets* assets = info.assets.get();
  // HasScripts is false for null assets, so the block below may use `assets` without another
  // check.
  if (HasScripts(assets)) {
    Ensure<ActionHeaderEventReceiver>(object);
    auto* actions = Ensure<ActorActions>(object);
    Ensure<ActorFormChanger>(object);
    actions->SetWeapon(info.data.weaponShort.type, info.data.weaponLong.type);
    Skill::ActorSkillBuilder builder(&actor);
    // Skills pair with their assets by position: with unequal counts none is set.
    if (info.data.activeSkills.size() == assets->skills.size()) {
      std::vector<std::pair<std::shared_ptr<Skill::Skill>, ActionHeader*>> skills;
      for (const auto& skill : assets->skills) {
        // A missing skill or recipe is built from the empty recipe instead of being skipped, since
        // active skills are looked up by index. With the second of three missing, the third still
        // sits at index 2.
        const Skill::SkillRecipe* recipe =
            skill && skill->recipe ? skill->recipe.get() : Skill::SkillRecipe::Empty().get();
        skills.emplace_back(recipe->Build(builder, false), skill ? skill->actionHeader.Get() : nullptr);
      }
      actions->SetSkills(skills);
    }
    for (const auto& skill : assets->passiveSkills) {
      // Passive skills are added one by one with no count to match, so an incomplete one is simply
      // left out.
      if (!skill || !skill->recipe) continue;
      ActionHeader* header = skill->actionHeader.Get();
      // The flag passed to Build is true just when the passive skill has no script of its own.
      actions->AddPassiveSkill(skill->recipe->Build(builder, header == nullptr), header);
    }
    actions->InitializePerformanceActionHeader();
  }
  // Outside the block above, so actors without scripts get their shadows and mixer group as well.
  MeshRendererUtility::Optimize(MeshRendererUtility::OptimizeType::CastShadowOnly, object);
  SoundService::SetBattleAudioMixerGroup(&actor);
}

bool HasAttackScript(Actor& actor) {
  // BuildActions adds this component only to actors with scripts, so its absence settles the
  // answer early.
  if (!actor.GetComponent<ActorActions>()) return false;
  ActorWeapon* weapon = WeaponOf(actor);
  if (!weapon) return false;
  // Only the default form counts: a Long weapon with just a short attack script answers false.
  // Each other form uses the short script.
  return Playable(weapon->defaultForm() == WeaponForm::Long ? weapon->longNormalAttack() : weapon->shortNormalAttack());
}

bool HasActiveSkillScript(Actor& actor, int32_t index, bool allBurstChargeSkill) {
  ActorActions* actions = actor.GetComponent<ActorActions>();
  if (!actions) return false;
  // The all-burst skill has a single script in the assets, so the index is ignored here.
  if (allBurstChargeSkill) return actor.Assets() && Playable(actor.Assets()->allBurstChargeActionHeader.Get());
  return Playable(actions->GetActiveSkillActionHeader(index));
}

bool HasLinkSupportScript(Actor& actor, int32_t index) {
  if (!actor.GetComponent<ActorActions>()) return false;
  LinkSupportManager* links = LinkSupportManager::Instance();
  // The index is checked before the lookup: with 3 link skills, 0 to 2 are looked up, while -1 and
  // 3 answer false.
  return links && index >= 0 && index < links->skillCount() && Playable(links->GetActionHeader(index));
}

}  // namespace Battle::Presentation
