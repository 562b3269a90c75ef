#pragma once
// An action script: how long a presented battle action lasts, how fast it runs, and its timed
// events. The only kind stored is the action header (battle/resources/ActionHeader.h).
#include <string>
#include <vector>

#include "battle/presentation/ActionEvents.h"
#include "engine/Object.h"

namespace Battle {

class ActionScript : public engine::Object {
 public:
  const std::string& description() const { return _description; }
  float duration() const { return _duration; }
  void SetDuration(float duration) { _duration = duration; }
  float speed() const { return _speed; }
  void SetSpeed(float speed) { _speed = speed; }

  // Every timed event, made anew at each call.
  virtual std::vector<const IActionEvent*> events() const = 0;

  static void DescribeFields(auto& f) {
    f.Field("_description", &ActionScript::_description);
    f.Field("_duration", &ActionScript::_duration);
    f.Field("_speed", &ActionScript::_speed);
  }

 protected:
  std::string _description;  // for designers only
  float _duration = 0;
  float _speed = 1;
};

}  // namespace Battle
