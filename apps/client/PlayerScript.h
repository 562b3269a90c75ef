#pragma once
// The player's part of the client's run after start-up: it looks at what is on the screen each
// frame and does what a player bent on reaching the hub would do there, with touches at the
// buttons (ScriptedTouch). On a device without an account that is a new game: the terms, the
// start dialog's "new game", the graphics choice, the download scene, then the first story with
// its tutorial window (gender, a typed name, the confirmation) that creates the account, the
// tutorial's first battle played by hand (help dialogs closed, the marked elements tapped, each
// later turn started), its result's Next, the second story, the tutorial's lobby part (the
// deck and helper steps of the tutorial's mission), the second tutorial battle, the third story
// and the finish, on to the hub. Asked to take an account over instead, it goes the transfer
// road: the start dialog's "continue", the transfer page's "auth" with the code given, the
// success box, and then the title's start again. It prints each scene reached, each press and
// each line the story shows.
#include <cstdint>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>

#include "apps/client/ScriptedTouch.h"
#include "flow/TutorialManager.h"
#include "engine/Object.h"
#include "engine/ui/Button.h"

namespace client {

class PlayerScript {
 public:
  // MissionList: from the hub on through one mission battle to the mission list.
  enum class Goal { Title, Hub, MissionList };

  // `transferCode`: the code a player would enter on the transfer page; none for a new game.
  PlayerScript(Goal goal, std::FILE* out, std::optional<std::string> transferCode = std::nullopt);
  ~PlayerScript();
  PlayerScript(const PlayerScript&) = delete;
  PlayerScript& operator=(const PlayerScript&) = delete;

  // The name the run types into the tutorial window.
  static constexpr const char* NEW_PLAYER_NAME = "カイ";

  // Call once between frames; false once the goal is reached.
  bool Frame();
  bool Reached() const { return reached_; }
  // What the run was waiting for, for the message when it gives up.
  const std::string& Waiting() const { return waiting_; }
  // Lines printed so far: each step of the road gives the one after it the whole timeout.
  int64_t Steps() const { return steps_; }

 private:
  void NoteScene();
  void NoteSignIn();
  bool AnswerDialog();
  bool AnswerFirstStart();
  bool AnswerTransferPage();
  bool AnswerGraphicChoice();
  // The first story: its lines as they run, and the tutorial window's dialogs.
  void NoteStory();
  bool AnswerTutorialWindow();
  // True once the tutorial has gone past its first story.
  bool TutorialMovedOn();
  bool PressStart();
  bool PressDownloadStart();
  // The hub's pop-ups: the login bonus's tap prompt and the information dialog's close button.
  bool AnswerHubPopups();
  // From the hub: area, mission, deck and helper, the battle, the result screen's Next, and
  // the mission list again. False once there.
  bool PlayMission();
  // In a tutorial battle: the help dialogs closed, the element the tutorial marks tapped, and
  // the turns started by hand. False when nothing waits for a tap.
  bool PlayTutorialTurn();
  bool InTutorialBattle() const;
  bool CloseHelpDialog();
  // Clicks a pressable button as itself and prints; false when it cannot be pressed now.
  bool Click(engine::Button* target, const std::string& what);
  // Presses and prints; false when the target cannot be pressed now.
  bool PressAt(const engine::Selectable* target, const std::string& what);
  void Wait(const std::string& what) { waiting_ = what; }
  [[gnu::format(printf, 2, 3)]] void Print(const char* format, ...);

  Goal goal_;
  std::FILE* out_;
  std::optional<std::string> transferCode_;
  engine::Ref<engine::Object> storyNoted_;
  int storyLine_ = -1;
  engine::Ref<engine::Object> nameTyped_;
  engine::Ref<engine::Object> downloadNoted_;
  ScriptedTouch touch_;
  std::string scene_;
  std::string waiting_ = "the title";
  int settle_ = 0;
  bool signedIn_ = false;
  bool pageLoaded_ = false;
  bool authSent_ = false;
  bool reached_ = false;
  engine::Ref<engine::Object> bonusNoted_;
  engine::Ref<engine::Object> infoNoted_;
  bool hubStarted_ = false;
  bool hubNoted_ = false;
  int talkWait_ = 0;
  enum class Road { Hub, Area, Mission, Deck, Helper, Battle, Result, Back };
  Road road_ = Road::Hub;
  engine::Ref<engine::Object> resultNoted_;
  // The tutorial's step last printed; None until it goes past its first story.
  app::TutorialManager::TutorialState tutorialStep_ = app::TutorialManager::TutorialState::None;
  // Frames the turn's start button has waited with nothing else to tap.
  int turnIdle_ = 0;
  // The summary of the battle that ended last and has not been printed yet: each battle of the
  // road is waited for by its own end, not by an earlier one's.
  std::shared_ptr<std::string> battleEnded_ = std::make_shared<std::string>();
  uint64_t battleEndedToken_ = 0;
  int64_t steps_ = 0;
};

}  // namespace client
