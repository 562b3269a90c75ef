#include "battle/flow/CommandLooper.h"

#include <algorithm>

namespace Battle {

CommandLooper::Token CommandLooper::AddHandleCommand(CommandHandler handler) {
  handleCommand_.emplace_back(++lastToken_, std::move(handler));
  return lastToken_;
}

bool CommandLooper::RemoveHandleCommand(Token token) {
  auto it = std::find_if(handleCommand_.begin(), handleCommand_.end(), [token](const auto& h) { return h.first == token; });
  if (it == handleCommand_.end()) return false;
  handleCommand_.erase(it);
  return true;
}

void CommandLooper::HandleCommand(const std::shared_ptr<Command>& command) {
  // Tokens grow, so the handlers present at the start are those up to this one.
  const Token last = lastToken_;
  for (size_t i = 0; i < handleCommand_.size();) {
    const Token token = handleCommand_[i].first;
    if (token > last) break;
    CommandHandler handler = handleCommand_[i].second;
    handler(command);
    // Skip past this handler wherever it now is.
    i = 0;
    while (i < handleCommand_.size() && handleCommand_[i].first <= token) ++i;
  }
}

std::vector<std::shared_ptr<Command>> CommandLooper::GetEnumerator() const {
  return std::vector<std::shared_ptr<Command>>(queue_->begin(), queue_->end());
}

}  // namespace Battle
