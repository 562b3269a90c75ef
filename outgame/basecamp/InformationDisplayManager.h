#pragma once
#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "outgame/basecamp/BaseCampParts.h"

namespace engine {
class Transform;
}

namespace OutGame {

// The hub's information step: the main information dialog opens by itself until one so
// opened has begun to close in this run. Installs itself as the hub's information step.
class InformationDisplayManager : public engine::Behaviour, public IInformationDisplay {
 public:
  // Process-wide: set once the automatic showing has taken place.
  static bool isBoot();
  static void SetIsBoot(bool value);

  // Ends at once once shown in this run, else when the dialog it opened starts closing.
  engine::Routine Show(engine::Transform* parent) override;
  void ShowMainInfoDialog(engine::Transform* parent);

  bool isEnd() const { return _isEnd; }

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  static engine::Routine ShowRoutine(engine::Ref<InformationDisplayManager> self, engine::Ref<engine::Transform> parent);

  bool _isEnd = false;
};

}  // namespace OutGame
