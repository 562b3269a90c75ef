#pragma once
// Turns the eyes without bones by shifting, scaling and turning the eye texture's coordinates
// in each eye material: after animated helper bones, toward a world point, or to fixed values.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "chara/dynamics/EyeLookData.h"
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/math/MathJson.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector4.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/Renderer.h"

namespace Corvel {

class EyeLookNew : public engine::Behaviour {
 public:
  static constexpr const char* kTypeName = "Corvel.EyeLookNew";

  enum class EyeLookMode : std::int32_t { Animation = 0, LookAtTarget = 1, Override = 2 };
  enum class EyeSide : std::int32_t { Left = 0, Right = 1 };

  struct EyeMaterial {
    // A copy private to one renderer, destroyed with this component.
    engine::Ref<engine::Material> material;
    EyeSide side = EyeSide::Left;
  };
  struct SideIdentifier {
    EyeSide side;
    std::string identifier;
  };

  engine::Ref<EyeLookData> eyeLookData;
  engine::Ref<engine::Transform> selfEyePivot;
  EyeLookMode mode = EyeLookMode::Animation;
  engine::Vector3 lookAtTargetPosition;
  float lookAtTargetRange = 40;
  float lookAtTargetAngleDot = 0;
  engine::Vector2 overrideLeftEyeUVs;
  engine::Vector2 overrideRightEyeUVs;
  std::array<engine::Ref<engine::Transform>, 2> eyeHelpers;
  engine::Ref<engine::Transform> centerEyeHelper;
  std::vector<engine::Vector4> eyeOffsets;
  std::vector<engine::Vector4> eyeHighlightRotations;
  std::vector<EyeMaterial> eyeMaterials;
  bool mirrorHighlights = false;
  std::vector<engine::Vector2> actualEyeUVs;

  // Shared by every eye look, rewritten by each one that starts.
  static inline std::int32_t offsetScaleProperty = 0;
  static inline std::int32_t rotationProperty = 0;
  static inline std::int32_t mirrorHighlightProperty = 0;

  bool MirrorHighlights() const { return mirrorHighlights; }
  void SetMirrorHighlights(bool shouldMirror);

  void FindEyeMaterials();
  // The renderer's own instance of the first material whose name holds the substring (case
  // ignored), over the renderers and their slots in order; null when none does.
  engine::Material* FindMaterialBySubstring(const std::vector<engine::Renderer*>& renderers,
                                            const std::string& substring);
  void FindEyeHelpers();
  void InitializeProperties();
  void InitializeVectors();
  void UpdateAnimationMode();
  void UpdateLookAtTargetMode();
  void UpdateOverrideMode();
  engine::Transform* GetPivot();
  engine::Vector3 GetSelfToTargetVector(engine::Transform* pivot);
  engine::Vector2 ComputeLookAtTargetUVs();
  bool ShouldLookAtTarget();
  void LimitUVMotion(const engine::Vector2& targetUVs);
  void ApplyLookAtTargetUVsToMaterial(const std::vector<engine::Vector2>& uvs);

  static void DescribeFields(auto& f) {
    f.Field("eyeLookData", &EyeLookNew::eyeLookData);
    f.Field("selfEyePivot", &EyeLookNew::selfEyePivot);
    f.Field("mode", &EyeLookNew::mode);
    f.Field("lookAtTargetPosition", &EyeLookNew::lookAtTargetPosition);
    f.Field("lookAtTargetRange", &EyeLookNew::lookAtTargetRange);
    f.Field("lookAtTargetAngleDot", &EyeLookNew::lookAtTargetAngleDot);
    f.Field("overrideLeftEyeUVs", &EyeLookNew::overrideLeftEyeUVs);
    f.Field("overrideRightEyeUVs", &EyeLookNew::overrideRightEyeUVs);
  }

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  const EyeLookData& Data();
  void WriteMaterials();

  std::unique_ptr<EyeLookData> defaultData_;
};

}  // namespace Corvel
