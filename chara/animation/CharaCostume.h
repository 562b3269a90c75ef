#pragma once
// Fits a separate face model onto a costume body: at creation the face template's parts move
// under the body's head bone, keeping their local placement, and the head-sphere shader centre
// is recomputed for the whole character.
#include <vector>

#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace Corvel {

class CharaCostume : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaCostume";
  static constexpr const char* kNormalSphereCenterProperty = "_NormalSphereCenter";
  static constexpr const char* kHeadName = "Character1_Head";

  // Nothing unless both the face template and the head bone are set.
  void FitFace();

  engine::Ref<engine::SceneObject> faceTemplate;
  engine::Ref<engine::Transform> headBone;

  static void DescribeFields(auto& f) {
    f.Field("faceTemplate", &CharaCostume::faceTemplate);
    f.Field("headBone", &CharaCostume::headBone);
  }

 protected:
  void Awake() override { FitFace(); }
};

// The viewers' catalogue of character templates.
class CharaTemplateList : public engine::Object {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaTemplateList";
  std::vector<engine::Ref<engine::SceneObject>> charaTemplates;
};

// Kit and game marker components that templates may carry; no fields, no behaviour.
class CharaErrorChecker : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.CharaErrorChecker";
};

}  // namespace Corvel

namespace CharacterModel {
class ModelDebugHelper : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "CharacterModel.ModelDebugHelper";
};
}  // namespace CharacterModel
