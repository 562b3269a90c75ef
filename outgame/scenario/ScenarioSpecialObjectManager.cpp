/*
 * Turns a split script line into a placed special object. The synchronous Open checks the field
 * count and starts the routine of the same name, which loads the asset, instantiates it under the
 * object root and hands it the remaining fields. Each failure path in the routine ends the command
 * itself; once the object's own Open has been called, that duty passes to the object.
 */
#include "outgame/scenario/ScenarioSpecialObjectManager.h"

#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "outgame/scenario/ScenarioAssetLoad.h"
#include "outgame/scenario/ScenarioDefine.h"
#include "outgame/scenario/ScenarioScriptManager.h"

namespace OutGame {
namespace {

void EndCommand() {
  if (ScenarioScriptManager::IsExist()) ScenarioScriptManager::Instance()->EndCommand();
}

IScenarioSpecialObject* FindSpecialObject(engine::SceneObject* object) {
  for (engine::Component* component : object->GetComponents<engine::Component>())
    if (auto* special = dynamic_cast<IScenarioSpecialObject*>(component)) return special;
  return nullptr;
}

}  // namespace

bool ScenarioSpecialObjectManager::Open(const std::vector<std::string_view>& command) {
  if (command.size() < 2) return false;
  std::optional<std::vector<std::string>> data;
  // The views are copied into owned strings because the routine may still run after the caller's
  // line is gone. Three fields give a list of one; two fields leave it absent.
  if (command.size() > 2) data = std::vector<std::string>(command.begin() + 2, command.end());
  StartRoutine(Open(std::string(command[1]), std::move(data)));
  return true;
}

engine::Routine ScenarioSpecialObjectManager::Open(std::string objectName,
                                                   std::optional<std::vector<std::string>> objectData) {
  engine::Ref<engine::SceneObject> original;
  co_await LoadScenarioAsset(ScenarioDefine::_SPECIAL_OBJECTS_PATH, objectName,
                             engine::AssetTypeQuery::Of<engine::SceneObject>(),
                             [&original](engine::Object* asset) { original = dynamic_cast<engine::SceneObject*>(asset); });
  if (!original) {
    EndCommand();
    co_return;
  }
  engine::SceneObject* placed = engine::Instantiate(original.Get(), _OBJECT_ROOT ? _OBJECT_ROOT.Get() : GetSceneObject()->GetTransform());
  IScenarioSpecialObject* special = placed ? FindSpecialObject(placed) : nullptr;
  if (!special) {
    // An object that cannot open would hold the script for good.
    if (placed) engine::Destroy(placed);
    EndCommand();
    co_return;
  }
  special->Open(objectData);
}

ENGINE_REGISTER_TYPE(ScenarioSpecialObjectManager);

}  // namespace OutGame
