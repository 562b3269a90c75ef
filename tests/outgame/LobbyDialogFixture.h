#pragma once
// The lobby dialogs against the scripted game server: the game-server client as start-up sets
// it up (recording the framework's own dialogs), the lobby manager with the built-in templates
// plus code-built ones for the dialogs under test, and a recording sound player.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/ICommonCanvas.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/text/TextServices.h"
#include "engine/Resources.h"
#include "engine/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "net/player/User.h"
#include "outgame/lobby/OutGameManager.h"
#include "outgame/lobby/OutGameTemplateList.h"
#include "tests/net/GameServerFixture.h"
#include "ui/CommonDialogue.h"
#include "ui/QoIcon.h"

namespace OutGame::testing {

struct DialogSounds : app::ISystemSoundPlayer {
  std::vector<std::string> played;
  void PlaySystemSE(const std::string& name) override { played.push_back(name); }
  bool PlaySystemSE(const std::string& name, int, bool) override {
    played.push_back(name);
    return true;
  }
};

struct DialogCanvas : app::ICommonCanvas {
  engine::Ref<engine::SceneObject> object;
  engine::SceneObject* commonCanvasObject() override { return object.Get(); }
};

// The master data's allowed characters for typed text: printable ASCII.
class AsciiTyping : public app::IMasterTextSource {
 public:
  std::optional<std::string> MissionBattleMap(std::int32_t) const override { return std::nullopt; }
  std::optional<std::int32_t> WeaponGroupId(std::int32_t) const override { return std::nullopt; }
  std::span<const app::UnicodeRange> UnicodeWhitelist() const override { return ranges; }
  bool IsUnicodeBlacklisted(std::uint32_t) const override { return false; }
  std::vector<app::UnicodeRange> ranges = {{0x20, 0x7E}};
};

class LobbyDialogTest : public gameservertest::GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    // Replies push their records into the player's state, as after start-up.
    Ostrel::Network::User::Install();
    canvas->object = engine::SceneObject::Create("CommonCanvas");
    app::ServiceSlot<app::ICommonCanvas>::Set(canvas);
    app::ServiceSlot<app::ISystemSoundPlayer>::Set(sounds);
  }

  // Call after adding the test's own templates to `extra`.
  void MakeLobby() {
    engine::Ref<engine::SceneObject> builtIn = engine::Resources::Load<engine::SceneObject>(OutGameManager::TEMPLATE_LIST_PATH);
    engine::RefList<engine::SceneObject> list = builtIn->GetComponent<OutGameTemplateList>()->templateList();
    // A test's own template stands in for a built-in one of the same name.
    for (auto& t : extra) {
      bool replaced = false;
      for (size_t i = 0; i < list.size(); ++i)
        if (list[i] && list[i]->Name() == t->Name()) {
          list[i] = t.Get();
          replaced = true;
        }
      if (!replaced) list.push_back(t);
    }
    engine::SceneObject* holder = engine::SceneObject::CreateTemplate("OutGameTemplateList");
    holder->AddComponent<OutGameTemplateList>()->SetTemplateList(std::move(list));
    OutGameManager::CreateOnStartup(engine::SceneObject::Create("GameApp")->GetTransform(), holder);
    OutGameManager::OverlayCanvasDialogParentCreate();
    // The recording lobby answers the return to the title.
    Ostrel::Network::Services::NetServices::SetLobbyManager(lobby);
    Step();
  }

  static engine::Text* AddText(const std::string& name, engine::Transform* parent) {
    return engine::RectTransform::Create(name, parent)->GetSceneObject()->AddComponent<engine::Text>();
  }

  static void Settle(int frames = 90) { Step(frames, 1.0F / 60); }

  // The lobby's message boxes now open, oldest first.
  static std::vector<Utility::CommonDialogue*> Boxes() {
    std::vector<Utility::CommonDialogue*> open;
    if (engine::Transform* overlay = OutGameManager::overlayCanvas())
      for (auto* box : overlay->GetSceneObject()->GetComponentsInChildren<Utility::CommonDialogue>())
        if (!box->isClose()) open.push_back(box);
    return open;
  }
  static std::vector<std::string> BoxTexts() {
    std::vector<std::string> texts;
    // A box with one text shows it as its title.
    for (auto* box : Boxes()) {
      std::string text = box->textMessage() ? box->textMessage()->GetText() : std::string();
      if (text.empty() && box->textTitle()) text = box->textTitle()->GetText();
      texts.push_back(text);
    }
    return texts;
  }

  // Steps frames (polling the network) until the predicate holds; false after `limit`.
  bool Until(const std::function<bool()>& done, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step(1, 1.0F / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Answers every box as it comes (No where there is a choice) until none comes for a second;
  // the texts seen, in order.
  std::vector<std::string> AnswerAll() {
    std::vector<std::string> seen;
    for (int quiet = 0; quiet < 60;) {
      Step(1, 1.0F / 60);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      std::vector<Utility::CommonDialogue*> open = Boxes();
      if (open.empty() || !open.back()->isOpened()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      seen.push_back(BoxTexts().back());
      open.back()->OnPress(0);
    }
    return seen;
  }

  std::vector<engine::Ref<engine::SceneObject>> extra;
  std::shared_ptr<DialogSounds> sounds = std::make_shared<DialogSounds>();
  std::shared_ptr<DialogCanvas> canvas = std::make_shared<DialogCanvas>();
};

}  // namespace OutGame::testing
