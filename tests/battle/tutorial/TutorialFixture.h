#pragma once
// The battle HUD from its templates with a round presentation whose turn announcement the test
// ends, and a help dialog manager whose windows stay open until the test closes them.
#include <deque>
#include <memory>
#include <vector>

#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "battle/tutorial/LimitedTutorials.h"
#include "battle/tutorial/TutorialEvents.h"
#include "tests/battle/hud/HudFixture.h"
#include "tests/support/FakeRoundServices.h"
#include "ui/TutorialUIMarker.h"

namespace Battle::testing {

class HeldHelpDialogs : public app::IHelpDialogManager {
 public:
  bool IsDialogOpened() const override { return !open.empty(); }
  bool tips() const override { return false; }
  void CloseCurrentDialog() override { CloseFirst(); }
  engine::Routine ShowForID(int id) override {
    shown.push_back(id);
    auto flag = std::make_shared<bool>(false);
    open.push_back(flag);
    while (!*flag) co_await engine::WaitForNextFrame{};
  }
  // The oldest open window.
  void CloseFirst() {
    if (open.empty()) return;
    *open.front() = true;
    open.pop_front();
  }
  std::vector<int> shown;
  std::deque<std::shared_ptr<bool>> open;
};

class TutorialFixture : public HudFixture {
 protected:
  void SetUp() override {
    HudFixture::SetUp();
    round = std::make_shared<FakeRoundPresentation>();
    app::ServiceSlot<IRoundPresentation>::Set(round);
    help = std::make_shared<HeldHelpDialogs>();
    app::ServiceSlot<app::IHelpDialogManager>::Set(help);
    app::TutorialUIMarker::LoadTutorialUIMarker();
    setter = engine::FindObjectOfType<Tutorial::UISetter>();
    ASSERT_NE(setter, nullptr);
  }

  // Closes the oldest help window and lets its routine finish.
  void CloseWindow() {
    help->CloseFirst();
    Step(2);
  }
  void EndTurnAnnouncement() { round->endTurnAnnounce.Invoke(); }
  bool touchGate() const { return ui->turnUI->touchGate(); }
  bool maskShown() const { return setter->mask->GetSceneObject()->ActiveSelf(); }

  std::shared_ptr<FakeRoundPresentation> round;
  std::shared_ptr<HeldHelpDialogs> help;
  Tutorial::UISetter* setter = nullptr;
};

}  // namespace Battle::testing
