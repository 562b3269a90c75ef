#pragma once
// The recipe of one weapon kind: the skeleton and, per mesh-id prefix, extra meshes.
#include <memory>
#include <string>
#include <string_view>

#include "battle/resources/BattleObjectRecipe.h"
#include "battle/resources/WeaponModel.h"
#include "engine/RecordList.h"
#include "engine/RefList.h"
#include "foundation/transform/TransformRenameRecipe.h"

namespace Battle {

class WeaponModelRecipe : public BattleObjectRecipe<std::shared_ptr<WeaponModel>> {
 public:
  static constexpr const char* kTypeName = "Battle.WeaponModelRecipe";
  static constexpr const char* DEFAULT_MESH_ID = "0000";

  struct MeshSettings {
    std::string _MESH_ID = DEFAULT_MESH_ID;
    engine::RefList<engine::SceneObject> _MESH_TEMPLATES;
    static void VisitFields(auto& self, auto&& field) {
      field("_MESH_ID", self._MESH_ID);
      field("_MESH_TEMPLATES", self._MESH_TEMPLATES);
    }
  };

  std::string _WEAPON_NAME;
  engine::Ref<engine::SceneObject> _WEAPON_TEMPLATE;
  engine::RecordList<MeshSettings> _MESH_SETTINGS;

  const std::string& weaponName() const { return _WEAPON_NAME; }

  std::shared_ptr<WeaponModel> Make(engine::Transform* parent) override { return Make(parent, DEFAULT_MESH_ID); }
  // Null without a weapon template.
  std::shared_ptr<WeaponModel> Make(engine::Transform* parent, std::string_view meshID);
  // Null without a skeleton.
  std::shared_ptr<WeaponModel> Make(engine::Transform* parent, engine::SceneObject* bone, std::string_view meshID);
  // The setting whose id is the first prefix of the mesh id, else the one of the default id.
  const MeshSettings* ChooseMeshSettings(std::string_view meshID) const;
  static void AttachWeapon(const WeaponModel& weapon, engine::Transform* attachTransform);
  static void RenameSolo(const Utility::TransformRenameRecipe* renameRecipe,
                         const std::vector<engine::SceneObject*>& objects);

  static void DescribeFields(auto& f) {
    f.Field("_WEAPON_NAME", &WeaponModelRecipe::_WEAPON_NAME);
    f.Field("_WEAPON_TEMPLATE", &WeaponModelRecipe::_WEAPON_TEMPLATE);
    f.Field("_MESH_SETTINGS", &WeaponModelRecipe::_MESH_SETTINGS);
  }
};

}  // namespace Battle
