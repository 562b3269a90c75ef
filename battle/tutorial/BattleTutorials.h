#pragma once
// The battle's two tutorial runners, kept for the battle's life: the tutorial mission's event
// chain and the one-off tutorials.
#include <functional>
#include <memory>

#include "battle/tutorial/LimitedTutorials.h"
#include "battle/tutorial/TutorialEvents.h"

namespace Battle::Tutorial {

class BattleTutorials {
 public:
  void StartTutorialEvents(std::function<void()> onEnd);
  void StartLimitedTutorials();
  // Drops both runners and whatever they wait for.
  void Clear();

  TutorialEventController* tutorialEvents() const { return tutorialEvents_.get(); }
  Limited::TutorialEventController* limitedTutorials() const { return limitedTutorials_.get(); }

 private:
  std::shared_ptr<TutorialEventController> tutorialEvents_;
  std::shared_ptr<Limited::TutorialEventController> limitedTutorials_;
};

}  // namespace Battle::Tutorial
