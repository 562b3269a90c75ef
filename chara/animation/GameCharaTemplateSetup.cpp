/*
 * Looks up two named children of a template instance, records their present scale and hands the
 * records to a newly added scaler.
 */
#include "chara/animation/GameCharaTemplateSetup.h"

#include "chara/animation/CharaPartsScaler.h"
#include "chara/dynamics/SceneObjectUtil.h"

namespace Corvel {

CharaPartsScaler* GameCharaTemplateSetup::PerformGameSpecificSetup(engine::SceneObject* templateInstance,
                                                                   std::string_view /*assetDirectory*/) {
  if (!engine::IsAlive(templateInstance)) return nullptr;
  std::vector<CharaPartsScaler::ScaledObject> records;
  for (const char* part : {"CHARA_OFFSET", "joint_Head"})
    if (engine::Transform* found =
            SceneObjectUtil::FindChildByName(templateInstance, part, SceneObjectUtil::SearchOptions::IgnoreNamespace))
      records.push_back({found, found->LocalScale().x});
  auto* scaler = templateInstance->AddComponent<CharaPartsScaler>();
  scaler->scaledObjects = std::move(records);
  return scaler;
}

}  // namespace Corvel
