#pragma once
// The player's part of the client's run after start-up: it looks at what is on the screen each
// frame and does what a player bent on reaching the hub would do there, with touches at the
// buttons (ScriptedTouch). On a device without an account that is the account transfer: the
// terms, the start dialog's "continue", the transfer page's own "auth" link, the success box,
// and then the title's start again. It prints each scene reached and each press.
#include <cstdio>
#include <string>

#include "apps/client/ScriptedTouch.h"
#include "engine/Object.h"

namespace client {

class PlayerScript {
 public:
  enum class Goal { Title, Hub };

  PlayerScript(Goal goal, std::FILE* out) : goal_(goal), out_(out) {}

  // Call once between frames; false once the goal is reached.
  bool Frame();
  bool Reached() const { return reached_; }
  // What the run was waiting for, for the message when it gives up.
  const std::string& Waiting() const { return waiting_; }

 private:
  void NoteScene();
  void NoteSignIn();
  bool AnswerDialog();
  bool AnswerFirstStart();
  bool AnswerTransferPage();
  bool PressStart();
  bool PressDownloadStart();
  // The hub's pop-ups: the login bonus's tap prompt and the information dialog's close button.
  bool AnswerHubPopups();
  // Presses and prints; false when the target cannot be pressed now.
  bool PressAt(const engine::Selectable* target, const std::string& what);
  void Wait(const std::string& what) { waiting_ = what; }

  Goal goal_;
  std::FILE* out_;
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
  int talkWait_ = 0;
};

}  // namespace client
