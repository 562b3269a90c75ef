#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/RefList.h"
#include "engine/math/Bounds.h"
#include "engine/rendering/Material.h"
#include "engine/rendering/RendererSettings.h"

namespace engine {

// Whether a renderer casts shadows, with the engine's values.
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

// Base of the renderers: enabled flag, material slots, sorting and bounds; nothing is drawn.
// Asking for GetMaterial/GetMaterials gives the renderer its own copies of its shared materials,
// named "<name> (Instance)", which it owns and which die when its memory goes (at the end of the
// frame it is destroyed in); they then sit in its slots.
class Renderer : public Component {
 public:
  ~Renderer() override;

  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }

  // --- materials -------------------------------------------------------------------------------
  // The first slot; null when there is none.
  Material* SharedMaterial() const;
  // Sets the first slot (making one when there is none).
  void SetSharedMaterial(Material* material);
  // A destroyed material is null in its slot.
  std::vector<Material*> SharedMaterials() const;
  void SetSharedMaterials(const std::vector<Material*>& materials);
  // The renderer's own copy of the first slot's material; null when the slot is empty.
  Material* GetMaterial();
  void SetMaterial(Material* material) { SetSharedMaterial(material); }
  std::vector<Material*> GetMaterials();
  void SetMaterials(const std::vector<Material*>& materials) { SetSharedMaterials(materials); }
  // How many materials this renderer has copied for itself.
  size_t InstanceCount() const { return instances_.size(); }

  ShadowCastingMode ShadowCasting() const { return shadowCastingMode_; }
  void SetShadowCastingMode(ShadowCastingMode mode) { shadowCastingMode_ = mode; }

  // --- sorting ---------------------------------------------------------------------------------
  int SortingLayerID() const { return sortingLayerID_; }
  void SetSortingLayerID(int id) { sortingLayerID_ = id; }
  const std::string& SortingLayerName() const { return sortingLayerName_; }
  void SetSortingLayerName(std::string name) { sortingLayerName_ = std::move(name); }
  int SortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }

  // --- bounds ----------------------------------------------------------------------------------
  // In the object's own space.
  const Bounds& LocalBounds() const { return localBounds_; }
  void SetLocalBounds(const Bounds& bounds) { localBounds_ = bounds; }
  // In world space: the box around the local bounds as the transform places them, unless set.
  Bounds GetBounds() const;
  void SetBounds(const Bounds& bounds) { worldBounds_ = bounds; }
  void ResetBounds() { worldBounds_.reset(); }

  // --- lighting and motion settings (kept; nothing is drawn) -----------------------------------
  bool ReceiveShadows() const { return receiveShadows_; }
  void SetReceiveShadows(bool on) { receiveShadows_ = on; }
  LightProbeUsage GetLightProbeUsage() const { return lightProbeUsage_; }
  void SetLightProbeUsage(LightProbeUsage usage) { lightProbeUsage_ = usage; }
  ReflectionProbeUsage GetReflectionProbeUsage() const { return reflectionProbeUsage_; }
  void SetReflectionProbeUsage(ReflectionProbeUsage usage) { reflectionProbeUsage_ = usage; }
  MotionVectorGenerationMode GetMotionVectorGenerationMode() const { return motionVectors_; }
  void SetMotionVectorGenerationMode(MotionVectorGenerationMode mode) { motionVectors_ = mode; }

  static void DescribeFields(auto& f) {
    f.Field("enabled", &Renderer::enabled_);
    f.Field("sharedMaterials", &Renderer::sharedMaterials_);
    f.Field("sortingLayerID", &Renderer::sortingLayerID_);
    f.Field("sortingLayerName", &Renderer::sortingLayerName_);
    f.Field("sortingOrder", &Renderer::sortingOrder_);
    f.Field("shadowCastingMode", &Renderer::shadowCastingMode_);
  }

 protected:
  Renderer() = default;

 private:
  Material* Instanced(size_t slot);

  bool receiveShadows_ = true;
  LightProbeUsage lightProbeUsage_ = LightProbeUsage::BlendProbes;
  ReflectionProbeUsage reflectionProbeUsage_ = ReflectionProbeUsage::BlendProbes;
  MotionVectorGenerationMode motionVectors_ = MotionVectorGenerationMode::Object;
  bool enabled_ = true;
  RefList<Material> sharedMaterials_;
  std::vector<std::unique_ptr<Material>> instances_;
  int sortingLayerID_ = 0;
  std::string sortingLayerName_ = "Default";
  int sortingOrder_ = 0;
  Bounds localBounds_;
  std::optional<Bounds> worldBounds_;
  ShadowCastingMode shadowCastingMode_ = ShadowCastingMode::On;
};

}  // namespace engine
