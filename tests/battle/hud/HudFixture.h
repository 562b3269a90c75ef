#pragma once
// The battle HUD from its committed templates over a few actors, the turn manager and a battle
// manager; the presentation's sounds and target lines are recorded.
#include <string>
#include <vector>

#include "battle/flow/BattleManager.h"
#include "battle/hud/BattleHud.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/WindowManager.h"
#include "data/records/RecordBanker.h"
#include "engine/Templates.h"
#include "tests/battle/turn/TurnFixture.h"

namespace Battle::testing {

class RecordingHudServices : public Hud::IHudServices {
 public:
  void PlaySE(const std::string& name) override { log.push_back("se " + name); }
  void SetTargetLinesVisible(bool visible) override {
    lines = visible;
    log.push_back(visible ? "lines on" : "lines off");
  }
  void OpenDocument(const std::string& title, const std::string& url, const std::string& host) override {
    log.push_back("document " + title + " " + url + " " + host);
  }
  bool lines = false;
  std::vector<std::string> log;
};

class HudFixture : public TurnFixture {
 protected:
  void SetUp() override {
    TurnFixture::SetUp();
    hudServices = std::make_shared<RecordingHudServices>();
    app::ServiceSlot<Hud::IHudServices>::Set(hudServices);
    Hud::ConfirmWindow::ResetStatic();
    options = data::record::RecordBanker::Instance()->battleOptionRecord();
    battleManager = engine::SceneObject::Create("Battle")->AddComponent<BattleManager>();
    engine::SceneObject* hudTemplate = engine::Templates::Get("Battle/BattleHud");
    ASSERT_NE(hudTemplate, nullptr);
    hud = engine::Instantiate(hudTemplate);
    ui = Hud::BattleUIManager::Instance();
    ASSERT_NE(ui, nullptr);
    Step(1);  // the groups start: their placeholders go
  }

  // The battle's own build: characters by slot, then the windows and the turn interface.
  void BuildInterface(const std::vector<Actor*>& characters) {
    for (size_t i = 0; i < characters.size(); ++i) Hud::BattleHud::SetUpCharacter(*characters[i], static_cast<int32_t>(i));
    Hud::BattleHud::CreateInterface();
    Step(3);  // the windows and buttons start
  }

  template <class T>
  static T* Window() {
    return Hud::WindowManager::GetWindow<T>();
  }
  // Frames until the window has finished its animation.
  void Settle(Hud::Window* window) {
    for (int i = 0; i < 120 && window->isAnimating(); ++i) Step(1);
  }
  // A completed tap on a battle button.
  static void Press(BaseSystem::UI::AnimationButton* button) { button->onAnimationDone().Invoke(button); }

  std::shared_ptr<RecordingHudServices> hudServices;
  data::record::BattleOptionRecord* options = nullptr;
  BattleManager* battleManager = nullptr;
  engine::SceneObject* hud = nullptr;
  Hud::BattleUIManager* ui = nullptr;
};

}  // namespace Battle::testing
