#pragma once
// The play state of an action director: the script held, its sorted events, where the next
// event is, whether time runs, which play this is, and the script time (observable, so the
// transform pusher follows every change).
#include <cstdint>
#include <vector>

#include "battle/presentation/ActionEvents.h"
#include "battle/presentation/ActionScript.h"
#include "engine/Object.h"
#include "platform/reactive/ReactiveProperty.h"

namespace Battle {

class PlayScriptInfo {
 public:
  engine::Ref<ActionScript> script;
  std::vector<const IActionEvent*> events;
  int index = 0;
  bool play = false;
  uint16_t playNumber = 0;
  uint16_t directorID = 0;

  float time() const { return time_.Value(); }
  void SetTime(float value) { time_.SetValue(value); }
  const platform::reactive::ReactiveProperty<float>& timeProperty() const { return time_; }

 private:
  platform::reactive::ReactiveProperty<float> time_{0.0F};
};

}  // namespace Battle
