#pragma once
// The `open_object` command: loads a named object of the special-object bundle, places it on
// the stage and opens it with the rest of the line; the object ends the command itself.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Routine.h"
#include "engine/Transform.h"

namespace OutGame {

class IScenarioSpecialObject {
 public:
  virtual ~IScenarioSpecialObject() = default;
  // `objectData`: the command fields after the object name; absent when there are none.
  virtual void Open(const std::optional<std::vector<std::string>>& objectData) = 0;
  virtual void Close() = 0;
};

class ScenarioSpecialObjectManager : public engine::Behaviour {
 public:
  // False when the line has fewer than two fields.
  bool Open(const std::vector<std::string_view>& command);
  engine::Routine Open(std::string objectName, std::optional<std::vector<std::string>> objectData);

  engine::Transform* objectRoot() const { return _OBJECT_ROOT.Get(); }
  void SetObjectRoot(engine::Transform* root) { _OBJECT_ROOT = root; }

  static void DescribeFields(auto& f) { f.Field("_OBJECT_ROOT", &ScenarioSpecialObjectManager::_OBJECT_ROOT); }

 private:
  engine::Ref<engine::Transform> _OBJECT_ROOT;
};

}  // namespace OutGame
