#pragma once
// Gives face shaders a sphere centre at the character's head, in each renderer's local space, so
// they can bend face normals towards a sphere around the head.
#include <string>
#include <string_view>
#include <vector>

#include "chara/animation/IHeadNormalApplier.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Material.h"

namespace Corvel {

class HeadNormalController : public engine::Behaviour {
 public:
  static constexpr float DefaultOffset = 0;
  static constexpr const char* DefaultSphereCenterProperty = "_NormalSphereCenter";
  static constexpr const char* DefaultHeadBoneName = "Character1_Head";
  // Where the head is taken to be when the rig has no head bone.
  static constexpr engine::Vector3 kFallbackCenter{0, 1.4F, 0};

  struct SphereCenterUpdateInfo {
    engine::Vector4 sphereCenter;
    // Only outside play (an editor preview); never written.
    std::vector<engine::Ref<engine::Material>> sharedMaterials;
    std::vector<engine::Ref<engine::Material>> materials;
    void Apply(std::string_view propertyName) const;
  };

  float offset = DefaultOffset;
  std::string sphereCenterProperty = DefaultSphereCenterProperty;
  std::string headBoneName = DefaultHeadBoneName;
  std::vector<SphereCenterUpdateInfo> sphereCenterInfos;

  // Recomputes the centres from this object and writes them.
  void Apply();
  // Builds and writes the centres under the root; the last renderer's centre (zero without any).
  static engine::Vector4 ApplyTo(const engine::SceneObject* rootObject, float offset, std::string_view sphereCenterProperty,
                                 std::string_view headBoneName);
  static std::vector<SphereCenterUpdateInfo> AcquireSphereCenterUpdateInfos(const engine::SceneObject* rootObject,
                                                                            std::string_view headBoneName,
                                                                            std::string_view sphereCenterProperty,
                                                                            float offset);
  static engine::Vector3 GetSphereCenterPosition(const engine::SceneObject* rootObject, std::string_view headBoneName,
                                                 float offset);

 protected:
  // The costume set-up reaches the centres through the service slot while a controller exists.
  void Awake() override;
  void Start() override;
  // The centres stay as computed at start or at the last Apply.
  void Update() override;
};

}  // namespace Corvel
