/*
 * Brings up a working lobby for a test. SetUp puts four fakes into their service slots, creates
 * the event host and the app object, and only then starts OutGameManager with the list that
 * TemplateList has extended. The slots and the fixture hold the same fakes, so a test steers the
 * lobby and reads its calls through the fixture's pointers. MakeMenu adds a header under the
 * overlay canvas and therefore needs SetUp to have run. Click invokes a button's event directly,
 * while Press goes through the pointer handlers.
 */
#pragma once
// The lobby shell as its navigation tests need it: the lobby manager with the built-in
// templates plus stand-ins for the panels other screens own, the input module, and recording
// stand-ins for the sound, the scene changer, the start-up and the signed-in player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/EscapeButtonObserver.h"
#include "app/ISceneChangeState.h"
#include "app/ISignedInPlayer.h"
#include "app/IStartupReadiness.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "outgame/lobby/GlobalBackButton.h"
#include "outgame/lobby/GlobalMenuButton.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "tests/support/EngineTest.h"
#include "ui/OutOfWindowAttacher.h"
#include "ui/ZoomInPanel.h"
#include "ui/input/ExtendedInputModule.h"

namespace OutGame::testing {

struct SoundLog : app::ISystemSoundPlayer {
  std::vector<std::pair<std::string, int>> played;
  // Logged with 2 as the player, so in the log this call looks the same as one that passes player
  // 2 itself.
  void PlaySystemSE(const std::string& name) override { played.emplace_back(name, 2); }
  // The flag isn't recorded, and the result is true whatever the name.
  bool PlaySystemSE(const std::string& name, int player, bool) override {
    played.emplace_back(name, player);
    return true;
  }
};

struct ChangerLog : app::ISceneChangeState {
  struct Change {
    std::string scene;
    float time;
    bool immediately;
    // Lets a test compare the whole list of changes with an expected vector; the time has to match
    // exactly.
    bool operator==(const Change&) const = default;
  };
  std::vector<Change> changes;
  int readies = 0;
  engine::Texture* renderTexture() const override { return nullptr; }
  // Turns true at the first ReportReady and stays true, because nothing here lowers the count.
  bool isSceneReady() const override { return readies > 0; }
  // Only records the request. This fake loads no scene, so the lobby's objects are still there to
  // be checked afterwards.
  void ChangeScene(const std::string& scene, float time, bool immediately) override {
    changes.push_back({scene, time, immediately});
  }
  void ReportReady() override { ++readies; }
};

struct Startup : app::IStartupReadiness {
  bool ready = true;
  bool IsStartupReady() const override { return ready; }
};

struct Player : app::ISignedInPlayer {
  bool tutorialDone = true;
  bool isTutorialDone() const override { return tutorialDone; }
};

class LobbyShellTest : public engine::testing::EngineTest {
 protected:
  // Panels of other screens, as zoom windows with the dim backdrop.
  static constexpr const char* kStandIns[] = {"OptionPanel", "PurchaseHistoryPanel", "ShopMainPanel"};

  void SetUp() override {
    EngineTest::SetUp();
    // The slots are filled before the manager is made, so code that looks a service up during the
    // start gets the fake.
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sound);
    app::ServiceSlot<app::ISceneChangeState>::Set(changer);
    app::ServiceSlot<app::IStartupReadiness>::Set(startup);
    app::ServiceSlot<app::ISignedInPlayer>::Set(player);
    engine::SceneObject* eventHost = engine::SceneObject::Create("EventSystem");
    events = eventHost->AddComponent<engine::EventSystem>();
    eventHost->AddComponent<BaseSystem::CustomEvents::ExtendedInputModule>();
    engine::DontDestroyOnLoad(eventHost);
    app_ = engine::SceneObject::Create("GameApp");
    app_->AddComponent<app::EscapeButtonObserver>();
    engine::DontDestroyOnLoad(app_);
    OutGameManager::CreateOnStartup(app_->GetTransform(), TemplateList());
    OutGameManager::OverlayCanvasDialogParentCreate();
    // One frame passes here, so a test body begins on a shell that has already been updated once.
    Step();
  }

  static engine::SceneObject* TemplateList() {
    // The resource has to exist at this path and carry an OutGameTemplateList, since both are
    // dereferenced at once.
    engine::Ref<engine::SceneObject> builtIn = engine::Resources::Load<engine::SceneObject>(OutGameManager::TEMPLATE_LIST_PATH);
    engine::RefList<engine::SceneObject> list = builtIn->GetComponent<OutGameTemplateList>()->templateList();
    for (const char* name : kStandIns) {
      // Tests ask for a panel by this name and count its copies under the name plus "(Clone)".
      engine::SceneObject* standIn = engine::SceneObject::CreateTemplate(name);
      standIn->AddComponent<engine::RectTransform>();
      standIn->AddComponent<BaseSystem::UI::ZoomInPanel>()->SetDestroyAtDisabled(true);
      standIn->AddComponent<BaseSystem::UI::OutOfWindowAttacher>();
      list.emplace_back(standIn);
    }
    engine::SceneObject* holder = engine::SceneObject::CreateTemplate("OutGameTemplateList");
    holder->AddComponent<OutGameTemplateList>()->SetTemplateList(std::move(list));
    return holder;
  }

  // The header's two controls, as the header template carries them: the menu object with its
  // toggle button, the column of six scene buttons with its canvas group, and the mask; the
  // back button object with its button. A linear stretch to `height` over `length` seconds.
  GlobalMenuButton* MakeMenu(float length = 0.2F, float height = 600) {
    engine::RectTransform* header = engine::RectTransform::Create("CommonHeader", OutGameManager::overlayCanvas());
    engine::RectTransform* menuRect = engine::RectTransform::Create("GlobalMenu", header);
    engine::SceneObject* menuObject = menuRect->GetSceneObject();
    // Inactive while it is put together, so the menu component comes to life only at the
    // activation below, when its curve, column, group and mask are all set.
    menuObject->SetActive(false);
    menuObject->AddComponent<engine::Image>();
    menuObject->AddComponent<engine::Button>();
    engine::RectTransform* column = engine::RectTransform::Create("Buttons", menuRect);
    auto* group = column->GetSceneObject()->AddComponent<engine::CanvasGroup>();
    for (int i = 0; i < GlobalMenuButton::BUTTON_COUNT; ++i) {
      engine::RectTransform* b = engine::RectTransform::Create("Scene" + std::to_string(i), column);
      // Zero in x and y, so the buttons start out collapsed.
      b->SetLocalScale(engine::Vector3(0, 0, 1));
      b->GetSceneObject()->AddComponent<engine::Image>();
      b->GetSceneObject()->AddComponent<engine::Button>();
    }
    auto* mask = engine::RectTransform::Create("Mask", menuRect)->GetSceneObject()->AddComponent<engine::Image>();
    mask->SetEnabled(false);
    auto* menu = menuObject->AddComponent<GlobalMenuButton>();
    // With the defaults the curve gives 0 at the start, 300 after 0.1 seconds and 600 at 0.2.
    menu->SetStretchCurve(engine::AnimationCurve::Linear(0, 0, length, height));
    menu->SetButtonsParent(column);
    menu->SetButtonsGroup(group);
    menu->SetUiMask(mask);
    menuObject->SetActive(true);

    // A sibling of the menu, not its child, so switching the menu object off leaves it active. It
    // isn't returned; a test has to look it up in the tree.
    engine::RectTransform* back = engine::RectTransform::Create("BackButton", header);
    back->GetSceneObject()->AddComponent<engine::Image>();
    back->GetSceneObject()->AddComponent<engine::Button>();
    back->GetSceneObject()->AddComponent<GlobalBackButton>();
    return menu;
  }
  // No pointer event or hit test is involved, so it works on a covered button too. The object must
  // carry a Button.
  static void Click(engine::Component* c) { c->GetSceneObject()->GetComponent<engine::Button>()->onClick().Invoke(); }
  static void ClickSceneButton(GlobalMenuButton* menu, int index) { Click(menu->sceneButton(index)); }

  // A press and release on a press-animated button.
  template <class Button>
  void Press(Button* button) {
    // Down and up share one event and no frame passes between them, so a press animation gets no
    // time to run in between.
    engine::PointerEventData e(events);
    e.SetPointerPress(button->GetSceneObject());
    e.SetClickCount(1);
    button->OnPointerDown(e);
    button->OnPointerUp(e);
  }

  // gtest builds a new fixture for each test, so these logs start empty every time.
  std::shared_ptr<SoundLog> sound = std::make_shared<SoundLog>();
  std::shared_ptr<ChangerLog> changer = std::make_shared<ChangerLog>();
  std::shared_ptr<Startup> startup = std::make_shared<Startup>();
  std::shared_ptr<Player> player = std::make_shared<Player>();
  // Not owned: the component belongs to its scene object. Null until SetUp has run.
  engine::EventSystem* events = nullptr;
  engine::SceneObject* app_ = nullptr;
};

}  // namespace OutGame::testing
