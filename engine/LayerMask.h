#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The 32 object layers by name. The engine names 0 "Default", 1 "TransparentFX",
// 2 "Ignore Raycast", 4 "Water", 5 "UI" and 31 "Hide"; the project names the others (its layer settings).
class LayerMask {
 public:
  static constexpr int kLayerCount = 32;

  // The layer of that name, or -1.
  static int NameToLayer(std::string_view layerName);
  // The name of the layer, or empty for an unnamed layer or an index outside 0..31.
  static std::string LayerToName(int layer);
  // The bits of the named layers; unknown names add nothing.
  static int32_t GetMask(std::initializer_list<std::string_view> layerNames);

  // Names a project layer (an empty name clears it). The engine's own layers and indices
  // outside 0..31 are refused. A world reset forgets the project's names.
  static bool SetLayerName(int layer, std::string name);
  static bool IsBuiltinLayer(int layer);
};

}  // namespace engine
