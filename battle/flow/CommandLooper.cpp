#include "battle/flow/CommandLooper.h"

#include <algorithm>

namespace Battle {

CommandLooper::Token CommandLooper::AddHandleCommand(CommandHandler handler) {
  handleCommand_.push_back({++lastToken_, nullptr, nullptr, std::move(handler)});
  return lastToken_;
}

CommandLooper::Token CommandLooper::AddHandleCommand(HandlerCall call, void* context) {
  handleCommand_.push_back({++lastToken_, call, context, nullptr});
  return lastToken_;
}

bool CommandLooper::RemoveHandleCommand(Token token) {
  auto it = std::find_if(handleCommand_.begin(), handleCommand_.end(), [token](const auto& h) { return h.token == token; });
  if (it == handleCommand_.end()) return false;
  handleCommand_.erase(it);
  return true;
}

void CommandLooper::HandleCommand(const std::shared_ptr<Command>& command) {
  // Tokens grow, so the handlers present at the start are those up to this one.
  const Token last = lastToken_;
  for (size_t i = 0; i < handleCommand_.size();) {
    const Entry& entry = handleCommand_[i];
    const Token token = entry.token;
    if (token > last) break;
    if (const HandlerCall call = entry.call) {
      call(entry.context, command);
    } else {
      CommandHandler handler = entry.function;
      handler(command);
    }
    // Skip past this handler wherever it now is; usually it is still where it was.
    if (i < handleCommand_.size() && handleCommand_[i].token == token) {
      ++i;
      continue;
    }
    i = 0;
    while (i < handleCommand_.size() && handleCommand_[i].token <= token) ++i;
  }
}

std::vector<std::shared_ptr<Command>> CommandLooper::GetEnumerator() const {
  return std::vector<std::shared_ptr<Command>>(queue_->begin(), queue_->end());
}

}  // namespace Battle
