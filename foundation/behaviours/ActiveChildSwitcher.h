#pragma once
#include "engine/Behaviour.h"

namespace BaseSystem::Utility {

// Shows exactly one child: the one whose sibling index is the active index (an index out of
// range becomes 0, so switching wraps around).
class ActiveChildSwitcher : public engine::Behaviour {
 public:
  int activeIndex() const { return _activeIndex; }
  void SetActiveChild(int index);
  void SwitchActiveChild();

  static void DescribeFields(auto& f) { f.Field("_activeIndex", &ActiveChildSwitcher::_activeIndex); }

 protected:
  void Awake() override { Apply(); }

 private:
  void Apply();

  int _activeIndex = 0;
};

}  // namespace BaseSystem::Utility
