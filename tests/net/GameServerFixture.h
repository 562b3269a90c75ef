/*
 * Builds the surroundings for tests of game-server calls. SetUp registers one recorder per service
 * and points the client at the scripted server; whatever a call then shows, opens or closes is
 * kept in the recorders, which the tests read through the fixture's own pointers. A call makes
 * progress only while something drives it: Run and PollUntil alternate a poll, an engine step and
 * a short real sleep until the call, or a condition of the test, is done.
 */
#pragma once
// The game-server client set up as the start-up routine does, against the scripted server
// over loopback, with recording stand-ins for the dialogs, the loading overlay, the lobby
// manager and the window backdrop.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "app/ApplicationEnvironment.h"
#include "app/IWindowStack.h"
#include "app/ServiceSlot.h"
#include "engine/Behaviour.h"
#include "engine/SceneObject.h"
#include "net/apicore/Api.h"
#include "net/gameserver/ApiUtility.h"
#include "net/services/NetServices.h"
#include "tests/support/EngineTest.h"
#include "tests/support/ScriptedServer.h"

namespace gameservertest {

using Ostrel::Network::Services::CommonDialogueSoundType;
using Ostrel::Network::Services::CommonDialogueType;

struct ShownDialogue {
  CommonDialogueType type;
  std::string title;
  std::string message;
  std::function<void(int)> callback;
  CommonDialogueSoundType sound;
  std::vector<std::string> buttons;
  int fontSize;
};

class RecordingDialogue : public Ostrel::Network::Services::ICommonDialogue {
 public:
  bool Create(CommonDialogueType type, const std::string& title, const std::string& message,
              std::function<void(int)> callback, CommonDialogueSoundType sound,
              const std::vector<std::string>& buttons) override {
    // A dialog opened through this overload is recorded with font size 0, so both ways of opening
    // end in the same list.
    return CreateWithFontSize(type, title, message, std::move(callback), sound, buttons, 0);
  }
  bool CreateWithFontSize(CommonDialogueType type, const std::string& title, const std::string& message,
                          std::function<void(int)> callback, CommonDialogueSoundType sound,
                          const std::vector<std::string>& buttons, int fontSize) override {
    // The callback is stored and not run, so the code that opened the dialog stays unanswered
    // until Press.
    shown.push_back({type, title, message, std::move(callback), sound, buttons, fontSize});
    return true;
  }
  // Presses a button of the last dialog shown (a dialog answers once).
  void Press(int index) {
    // The ASSERT macros return from this function only: a wrong press is reported as a failure
    // while the calling test runs on.
    ASSERT_FALSE(shown.empty());
    // The callback is taken out before it runs, because the answer may open another dialog: that
    // push can move the vector's elements and change what back() refers to. Clearing the slot
    // makes a second press fail the check below, as a moved-from std::function has no specified
    // content.
    auto callback = std::move(shown.back().callback);
    shown.back().callback = nullptr;
    ASSERT_TRUE(callback) << "dialog without an answer, or answered already";
    callback(index);
  }
  std::vector<ShownDialogue> shown;
};

class RecordingOverlay : public Ostrel::Network::Services::ILoadingOverlay {
 public:
  // The status is dropped, so openings of different kinds add up in one counter.
  void OpenLoading(Ostrel::Network::Services::LoadingStatus) override { ++opened; }
  void CloseLoading(Ostrel::Network::Services::LoadingStatus) override { ++closed; }
  int opened = 0;
  int closed = 0;
};

class LobbyHost : public engine::Behaviour {};

class RecordingLobby : public Ostrel::Network::Services::ILobbyManager {
 public:
  // Derived from the host reference, so emptying host makes the lobby absent without replacing the
  // recorder.
  bool Exists() const override { return static_cast<bool>(host); }
  engine::Behaviour* RoutineHost() override { return host.Get(); }
  void ReturnToTitle() override { ++returns; }
  void SetGlobalBackButtonDisabled(bool disabled) override { backButtonDisabled = disabled; }
  engine::Ref<LobbyHost> host;
  int returns = 0;
  // Starts as true, so a value of false proves that some code enabled the button.
  bool backButtonDisabled = true;
};

// The backdrop: windows stay open until the test lets them close.
class FakeWindowStack : public app::IWindowStack {
 public:
  bool IsWindowExist() const override { return open; }
  // Counts the request and leaves open as it is, so code that asks for closing and then looks
  // again still finds a window.
  void CloseAll() override { ++closeAllCalls; }
  void CloseTopWindow() override {}
  bool open = true;
  int closeAllCalls = 0;
};

class GameServerTest : public engine::testing::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    UseEnvironment(true);
    dialogue = std::make_shared<RecordingDialogue>();
    overlay = std::make_shared<RecordingOverlay>();
    lobby = std::make_shared<RecordingLobby>();
    lobby->host = engine::SceneObject::Create("OutGameManager")->AddComponent<LobbyHost>();
    Ostrel::Network::Services::NetServices::SetCommonDialogue(dialogue);
    Ostrel::Network::Services::NetServices::SetLoadingOverlay(overlay);
    Ostrel::Network::Services::NetServices::SetLobbyManager(lobby);
    // The address and protocol version match those in UseEnvironment; change both places together.
    Ostrel::Network::ApiUtility::Setup(server.BaseUrl(), "3");
  }

  // The build environment: its server is the scripted one.
  void UseEnvironment(bool development, std::vector<std::string> allowedHosts = {}) {
    // Replaces the whole environment, so a second call in a test also drops the earlier host list
    // unless it is passed again.
    app::ApplicationEnvironment environment;
    environment.IsDevelopmentBuild = development;
    environment.GameServer.emplace();
    environment.GameServer->ApiUrl = server.BaseUrl() + "/";
    environment.GameServer->ProtocolVersion = "3";
    environment.GameServer->AllowedHosts = std::move(allowedHosts);
    app::ApplicationEnvironment::SetInstance(std::move(environment));
  }

  // SetUp does not call this. The object returned is the one put in the slot, so setting open on
  // it is seen by the code under test.
  std::shared_ptr<FakeWindowStack> InstallBackdrop() {
    auto windows = std::make_shared<FakeWindowStack>();
    app::ServiceSlot<app::IWindowStack>::Set(windows);
    return windows;
  }

  // Polls the call once a frame, as a waiting routine would, with real time for the network;
  // false when it still waits after `limit`.
  bool Run(ApiCore::ApiBase& call, std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    // The time limit is looked at only while the call still waits, so a call that ends on its
    // first poll gives true even with a limit of zero.
    while (call.KeepWaiting()) {
      if (std::chrono::steady_clock::now() > until) return false;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Polls until the predicate holds (or `limit` passes); the call keeps being polled.
  bool PollUntil(ApiCore::ApiBase& call, const std::function<bool()>& done,
                 std::chrono::milliseconds limit = std::chrono::seconds(10)) {
    auto until = std::chrono::steady_clock::now() + limit;
    // The predicate is tested before the first poll; one that already holds returns true without
    // advancing the call. The result of KeepWaiting is ignored, so stepping goes on after the call
    // has ended.
    while (!done()) {
      if (std::chrono::steady_clock::now() > until) return false;
      call.KeepWaiting();
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
  }

  // Declared ahead of the recorders, so it is destroyed after the fixture's references to them.
  test_support::ScriptedServer server;
  std::shared_ptr<RecordingDialogue> dialogue;
  std::shared_ptr<RecordingOverlay> overlay;
  std::shared_ptr<RecordingLobby> lobby;
};

}  // namespace gameservertest
