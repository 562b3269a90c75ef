#pragma once
// Named, grouped sets of objects shown or hidden together (accessories a tool toggles).
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Transform.h"

namespace Corvel {

class VisibilityController : public engine::Behaviour {
 public:
  struct ObjectSet {
    ObjectSet() = default;
    ObjectSet(std::string setName, std::string setGroup, std::vector<engine::Ref<engine::Transform>> setObjects)
        : name(std::move(setName)), group(std::move(setGroup)), objects(std::move(setObjects)) {}
    void SetVisible(bool show) const;
    // Whether the first object is active in the hierarchy; false for an empty set.
    bool IsVisible() const;

    std::string name;
    std::string group;
    std::vector<engine::Ref<engine::Transform>> objects;
  };

  std::vector<ObjectSet> objectSets;

  // Built on first use.
  const std::vector<std::string>& GetGroupList();
  // Distinct groups in order of first appearance.
  void BuildGroupList();
  std::vector<const ObjectSet*> GetSetsInGroup(std::string_view group) const;
  // An unknown name does nothing; of two sets with one name only the later one is reached.
  void SetObjectSetVisible(std::string_view setName, bool show);
  void BuildMap();

 protected:
  void Start() override { BuildMap(); }

 private:
  std::unordered_map<std::string, size_t> mSetMap;
  std::vector<std::string> mGroups;
  bool mGroupsBuilt = false;
};

}  // namespace Corvel
