/*
 * Builds a new tutorial runner on each start call, replacing the one held before, and lets go of
 * both in Clear.
 */
#include "battle/tutorial/BattleTutorials.h"

namespace Battle::Tutorial {

void BattleTutorials::StartTutorialEvents(std::function<void()> onEnd) {
  tutorialEvents_ = std::make_shared<TutorialEventController>();
  // The member is already set here, so tutorialEvents() finds the runner while it initializes.
  tutorialEvents_->Initialize(std::move(onEnd));
}

void BattleTutorials::StartLimitedTutorials() {
  limitedTutorials_ = std::make_shared<Limited::TutorialEventController>();
  limitedTutorials_->Initialize();
}

void BattleTutorials::Clear() {
  tutorialEvents_.reset();
  limitedTutorials_.reset();
  DescriptionWindowOpenEvent::ResetStatic();
}

}  // namespace Battle::Tutorial
