#include "engine/LayerMask.h"

#include <array>

#include "engine/World.h"

namespace engine {
namespace {

std::array<std::string, LayerMask::kLayerCount> BuiltinNames() {
  std::array<std::string, LayerMask::kLayerCount> names;
  names[0] = "Default";
  names[1] = "TransparentFX";
  names[2] = "Ignore Raycast";
  names[4] = "Water";
  names[5] = "UI";
  // Objects moved out of every normal camera's sight (a shadow camera's casters while it draws).
  names[31] = "Hide";
  return names;
}

const std::array<std::string, LayerMask::kLayerCount>& Builtin() {
  static const std::array<std::string, LayerMask::kLayerCount> names = BuiltinNames();
  return names;
}

std::array<std::string, LayerMask::kLayerCount>& Names() {
  static std::array<std::string, LayerMask::kLayerCount> names = Builtin();
  return names;
}

// Whether a project layer was named since the names were last the engine's: most worlds name
// none, and their reset then builds no names only to replace equal ones.
constinit bool renamed = false;

const ResetHookRegistration resetNames([] {
  if (!renamed) return;
  Names() = Builtin();
  renamed = false;
});

}  // namespace

int LayerMask::NameToLayer(std::string_view layerName) {
  if (layerName.empty()) return -1;
  const auto& names = Names();
  for (int i = 0; i < kLayerCount; ++i)
    if (names[static_cast<size_t>(i)] == layerName) return i;
  return -1;
}

std::string LayerMask::LayerToName(int layer) {
  if (layer < 0 || layer >= kLayerCount) return {};
  return Names()[static_cast<size_t>(layer)];
}

int32_t LayerMask::GetMask(std::initializer_list<std::string_view> layerNames) {
  uint32_t mask = 0;
  for (std::string_view name : layerNames) {
    int layer = NameToLayer(name);
    if (layer >= 0) mask |= 1U << layer;
  }
  return static_cast<int32_t>(mask);
}

bool LayerMask::IsBuiltinLayer(int layer) { return layer >= 0 && layer < kLayerCount && !Builtin()[static_cast<size_t>(layer)].empty(); }

bool LayerMask::SetLayerName(int layer, std::string name) {
  if (layer < 0 || layer >= kLayerCount || IsBuiltinLayer(layer)) return false;
  Names()[static_cast<size_t>(layer)] = std::move(name);
  renamed = true;
  return true;
}

}  // namespace engine
