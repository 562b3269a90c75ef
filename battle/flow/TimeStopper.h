#pragma once
// The hit stop: slows the engine to a twentieth for a short while; objects on the ignore list
// keep their pace.
#include <vector>

#include "battle/flow/ITimeObject.h"
#include "engine/Object.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class TimeStopper : public foundation::SingletonBehaviour<TimeStopper> {
 public:
  static constexpr float kStopTimeScale = 0.05f;

  // Starts a stop of `time` seconds, or restarts the running one with the new length.
  void StopOn(float time);
  void StopOff();
  void AddIgnoreStop(ITimeObject* obj);

  bool stopping() const { return _stop; }
  float remainTime() const { return _remainTime; }

 protected:
  void Awake() override;
  void Update() override;

 private:
  struct Ignored {
    ITimeObject* object;
    // Set when the object is an engine object, so one destroyed meanwhile is skipped.
    engine::Ref<engine::Object> life;
    bool tracked;
    bool Alive() const { return !tracked || static_cast<bool>(life); }
  };
  void SetIgnore(bool ignore);

  bool _stop = false;
  float _remainTime = 0;
  std::vector<Ignored> _ignoreStopList;
};

}  // namespace Battle
