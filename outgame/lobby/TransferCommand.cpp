#include "outgame/lobby/TransferCommand.h"

#include "engine/World.h"

namespace OutGame {
namespace {

TransferCommand::OnExecute& Handler() {
  static TransferCommand::OnExecute handler;
  static engine::ResetHookRegistration reset([] { handler = nullptr; });
  return handler;
}

}  // namespace

const TransferCommand::OnExecute& TransferCommand::onExecute() { return Handler(); }
void TransferCommand::SetOnExecute(OnExecute handler) { Handler() = std::move(handler); }

void TransferCommand::Execute(platform::devices::WebView*) {
  // A copy: the handler may replace itself (the title it belongs to goes away).
  if (OnExecute handler = Handler()) handler(transferCode);
}

}  // namespace OutGame
