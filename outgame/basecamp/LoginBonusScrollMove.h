#pragma once
#include <functional>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/math/Vector3.h"
#include "engine/ui/RectTransform.h"

namespace OutGame {

// Moves one rectangle from a point to another with a quadratic ease-out, then runs a callback.
class LoginBonusScrollMove : public engine::Behaviour {
 public:
  void StartTween(engine::RectTransform* target, float time, const engine::Vector3& from, const engine::Vector3& to,
                  std::function<void()> callback);

  float time() const { return _time; }
  float timeLeft() const { return _timeCnt; }
  const engine::Vector3& from() const { return _from; }
  const engine::Vector3& to() const { return _to; }

  static void DescribeFields(auto&) {}

 protected:
  void Update() override;

 private:
  engine::Ref<engine::RectTransform> _target;
  float _time = 0;
  float _timeCnt = 0;
  engine::Vector3 _from;
  engine::Vector3 _to;
  std::function<void()> _callback;
};

}  // namespace OutGame
