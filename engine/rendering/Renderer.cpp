/*
 * Manages a renderer's material slots and works out its world bounds. The shared accessors use the
 * slots as they stand, while GetMaterial and GetMaterials go through Instanced, which replaces a
 * slot's material with a private copy.
 */
#include "engine/rendering/Renderer.h"

#include <algorithm>

#include "engine/SceneObject.h"
#include "engine/Transform.h"

namespace engine {

Renderer::~Renderer() = default;

Material* Renderer::SharedMaterial() const {
  return sharedMaterials_.empty() ? nullptr : sharedMaterials_.front().Get();
}

void Renderer::SetSharedMaterial(Material* material) {
  if (sharedMaterials_.empty())
    sharedMaterials_.emplace_back(material);
  else
    sharedMaterials_.front() = material;
}

std::vector<Material*> Renderer::SharedMaterials() const {
  std::vector<Material*> materials;
  materials.reserve(sharedMaterials_.size());
  for (const Ref<Material>& m : sharedMaterials_) materials.push_back(m.Get());
  return materials;
}

void Renderer::SetSharedMaterials(const std::vector<Material*>& materials) {
  sharedMaterials_.assign(materials.begin(), materials.end());
}

Material* Renderer::Instanced(size_t slot) {
  Material* shared = sharedMaterials_[slot].Get();
  if (!shared) return nullptr;
  // A slot that already holds one of this renderer's copies is returned as it is, so repeated
  // calls neither copy again nor lengthen the name.
  const bool owned = std::any_of(instances_.begin(), instances_.end(),
                                 [shared](const std::unique_ptr<Material>& m) { return m.get() == shared; });
  if (owned) return shared;
  auto copy = std::make_unique<Material>(*shared);
  copy->SetName(shared->Name() + " (Instance)");
  Material* instance = instances_.emplace_back(std::move(copy)).get();
  // SharedMaterial returns the copy from here on. instances_ still owns it if the slot is later
  // given another material.
  sharedMaterials_[slot] = instance;
  return instance;
}

Material* Renderer::GetMaterial() { return sharedMaterials_.empty() ? nullptr : Instanced(0); }

std::vector<Material*> Renderer::GetMaterials() {
  std::vector<Material*> materials;
  materials.reserve(sharedMaterials_.size());
  for (size_t i = 0; i < sharedMaterials_.size(); ++i) materials.push_back(Instanced(i));
  return materials;
}

Bounds Renderer::GetBounds() const {
  if (worldBounds_) return *worldBounds_;
  const Transform* transform = GetTransform();
  const Vector3 min = localBounds_.Min();
  const Vector3 max = localBounds_.Max();
  // Starts as a point on the first corner, so the world origin is not drawn into the box.
  Bounds world(transform->TransformPoint(min), Vector3::zero);
  // Bits 0, 1 and 2 choose max over min for x, y and z: corner 5 is max.x, min.y, max.z. All eight
  // are needed, as a rotation can make any of them outermost.
  for (int corner = 1; corner < 8; ++corner) {
    const Vector3 p{(corner & 1) ? max.x : min.x, (corner & 2) ? max.y : min.y, (corner & 4) ? max.z : min.z};
    world.Encapsulate(transform->TransformPoint(p));
  }
  return world;
}

}  // namespace engine
