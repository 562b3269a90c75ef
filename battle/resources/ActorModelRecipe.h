/*
 * Describes one actor's model as data and declares the build that turns it into a shared
 * ActorModel. The one-argument Make passes on to the virtual two-argument one, so a recipe type
 * that changes the build overrides the latter. DescribeFields ties the members to their field
 * names, and PlayerModelRecipe reuses the same list under a type name of its own.
 */
#pragma once
// The recipe of one actor's model: the template, body measures, scale, controller, skeleton kind
// and the names of the nodes the battle needs.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/battle/WeaponForm.h"
#include "battle/resources/ActorModel.h"
#include "battle/resources/BattleObjectRecipe.h"
#include "battle/resources/ModelBodyData.h"
#include "battle/resources/SoulbrandType.h"
#include "engine/RefList.h"
#include "engine/math/MathJson.h"
#include "engine/SceneObject.h"
#include "engine/animation/RuntimeAnimatorController.h"
#include "foundation/transform/TransformRenameRecipe.h"

namespace Battle {

// Decides whether an action's body clips are exchanged: for Character_Female,
// BattleResources::LoadActionHeaderAppendMotion loads a female clip for each body clip, and for
// Default it leaves them as they are. The numbers are written out, so a new kind should take a new
// number and leave these two alone.
enum class ActorModelSkeletonType : int32_t { Default = 0, Character_Female = 1 };

class ActorModelRecipe : public BattleObjectRecipe<std::shared_ptr<ActorModel>> {
 public:
  static constexpr const char* kTypeName = "Battle.ActorModelRecipe";
  engine::Ref<engine::SceneObject> modelTemplate;
  ModelBodyData bodyData;
  float scale = 1.0f;
  engine::Ref<engine::RuntimeAnimatorController> anicon;
  ActorModelSkeletonType skeletonType = ActorModelSkeletonType::Default;
  std::string actorModelHeadName;
  engine::Vector3 head2DOffset{0, 0, 0};
  std::string actorModelBodyName;
  engine::Vector3 body2DOffset{0, 0, 0};
  std::vector<std::string> actorModelWeaponAttachName;
  engine::RefList<Utility::TransformRenameRecipe> renameRecipe;
  bool fixedPosition = false;
  std::vector<std::string> effectBoneNames;

  ActorModelSkeletonType SkeletonType() const { return skeletonType; }

  // Null without a model template.
  std::shared_ptr<ActorModel> Make(engine::Transform* parent) override { return Make(parent, nullptr); }
  // `weaponUseAnicon`, when given, is copied in place of the recipe's controller.
  virtual std::shared_ptr<ActorModel> Make(engine::Transform* parent, engine::RuntimeAnimatorController* weaponUseAnicon);
  virtual engine::Transform* GetActorModelHead(const ActorModel& model) const;
  virtual engine::Transform* GetActorModelBody(const ActorModel& model) const;
  virtual std::vector<engine::Ref<engine::Transform>> GetActorModelWeaponAttach(const ActorModel& model) const;
  // Null here, so a caller must be ready for a model without such a node unless the recipe's own
  // type overrides this.
  virtual engine::Transform* GetActorModelHeadAttach(const ActorModel&) const { return nullptr; }

  void MakeModelCommonProcess(ActorModel& model) const;
  void BodyRenameProcess(ActorModel& model) const;
  std::vector<engine::Ref<engine::Transform>> PickupEffectBones(engine::SceneObject* modelObject) const;
  // Gives null for any pair of kinds, and as it is not virtual a derived recipe cannot change that
  // through a base pointer.
  engine::RuntimeAnimatorController* MakeAnimatorController(SoulbrandType, SoulbrandType) const { return nullptr; }

  // The names are plain strings beside the members: renaming a member leaves its described name
  // alone, and a new member stays undescribed until it gets a row here.
  static void DescribeFields(auto& f) {
    f.Field("modelTemplate", &ActorModelRecipe::modelTemplate);
    f.Field("bodyData", &ActorModelRecipe::bodyData);
    f.Field("scale", &ActorModelRecipe::scale);
    f.Field("anicon", &ActorModelRecipe::anicon);
    f.Field("skeletonType", &ActorModelRecipe::skeletonType);
    f.Field("actorModelHeadName", &ActorModelRecipe::actorModelHeadName);
    f.Field("head2DOffset", &ActorModelRecipe::head2DOffset);
    f.Field("actorModelBodyName", &ActorModelRecipe::actorModelBodyName);
    f.Field("body2DOffset", &ActorModelRecipe::body2DOffset);
    f.Field("actorModelWeaponAttachName", &ActorModelRecipe::actorModelWeaponAttachName);
    f.Field("renameRecipe", &ActorModelRecipe::renameRecipe);
    f.Field("fixedPosition", &ActorModelRecipe::fixedPosition);
    f.Field("effectBoneNames", &ActorModelRecipe::effectBoneNames);
  }
};

// The recipe of a player character's model; it builds as the base does.
class PlayerModelRecipe : public ActorModelRecipe {
 public:
  static constexpr const char* kTypeName = "Battle.PlayerModelRecipe";
  // Declaring this overload hides both inherited ones, and the using line below brings the
  // two-argument Make back. The qualified call is not virtual, so a class derived from this one
  // that overrides the two-argument Make has to override this one as well.
  std::shared_ptr<ActorModel> Make(engine::Transform* parent) override { return ActorModelRecipe::Make(parent, nullptr); }
  using ActorModelRecipe::Make;
  static void DescribeFields(auto& f) { ActorModelRecipe::DescribeFields(f); }
};

}  // namespace Battle
