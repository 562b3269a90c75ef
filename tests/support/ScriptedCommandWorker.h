#pragma once
// A command worker kind for tests: it records every command handed to it and completes each
// after a set number of its own frames (or never, with -1), with the error text scripted for
// it, so a command's processing really takes that many frames.
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/CommandWorker.h"
#include "engine/UpdateHooks.h"

namespace battle::testing {

class ScriptedCommandWorker : public Battle::CommandWorker {
 public:
  struct Handled {
    std::shared_ptr<Battle::Command> command;
    CompletionHandler complete;
    int framesLeft;
    std::string error;
  };

  int framesPerCommand = 1;  // -1: left to the test
  std::string error;         // the text each completion reports
  std::vector<Handled> handled;

  // Completes the n-th command handed over, with the given text.
  void Complete(size_t n, const std::string& text = {}) { handled.at(n).complete(text); }

 protected:
  void HandleCommand(const std::shared_ptr<Battle::Command>& command, CompletionHandler completion) override {
    handled.push_back({command, completion, framesPerCommand, error});
    if (framesPerCommand == 0) completion(error);
  }
  void Update() override {
    // Completions first: a command finished this frame lets the next one start in the same frame.
    for (auto& h : handled)
      if (h.framesLeft > 0 && --h.framesLeft == 0) h.complete(h.error);
    CommandWorker::Update();
    // The base rests while nothing is queued; the countdowns above still need every frame.
    for (const auto& h : handled)
      if (h.framesLeft > 0) return engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  }
};

}  // namespace battle::testing
