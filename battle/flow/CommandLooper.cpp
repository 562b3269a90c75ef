#include "battle/flow/CommandLooper.h"

#include <algorithm>

namespace Battle {

void CommandLooper::Add(Entry entry) {
  if (!hasFirst_) {
    first_ = std::move(entry);
    hasFirst_ = true;
  } else {
    more_.push_back(std::move(entry));
  }
}

CommandLooper::Token CommandLooper::AddHandleCommand(CommandHandler handler) {
  Add({++lastToken_, nullptr, nullptr, std::move(handler)});
  return lastToken_;
}

CommandLooper::Token CommandLooper::AddHandleCommand(HandlerCall call, void* context) {
  Add({++lastToken_, call, context, nullptr});
  return lastToken_;
}

bool CommandLooper::RemoveHandleCommand(Token token) {
  if (!hasFirst_) return false;
  if (first_.token == token) {
    // The next in line moves up; the handler removed goes once the list is whole again.
    Entry gone = std::move(first_);
    if (more_.empty()) {
      first_ = {};
      hasFirst_ = false;
    } else {
      first_ = std::move(more_.front());
      more_.erase(more_.begin());
    }
    return true;
  }
  auto it = std::find_if(more_.begin(), more_.end(), [token](const Entry& h) { return h.token == token; });
  if (it == more_.end()) return false;
  more_.erase(it);
  return true;
}

void CommandLooper::HandleCommandOthers(const std::shared_ptr<Command>& command) {
  if (more_.empty()) {
    // One handler or none: whatever it adds or removes, nothing else was there.
    if (!hasFirst_) return;
    if (const HandlerCall call = first_.call) return call(first_.context, command);
    CommandHandler handler = first_.function;
    return handler(command);
  }
  // Tokens grow, so the handlers present at the start are those up to this one.
  const Token last = lastToken_;
  for (size_t i = 0; i < HandlerCount();) {
    const Entry& entry = HandlerAt(i);
    const Token token = entry.token;
    if (token > last) break;
    if (const HandlerCall call = entry.call) {
      call(entry.context, command);
    } else {
      CommandHandler handler = entry.function;
      handler(command);
    }
    // Skip past this handler wherever it now is; usually it is still where it was.
    if (i < HandlerCount() && HandlerAt(i).token == token) {
      ++i;
      continue;
    }
    i = 0;
    while (i < HandlerCount() && HandlerAt(i).token <= token) ++i;
  }
}

std::vector<std::shared_ptr<Command>> CommandLooper::GetEnumerator() const {
  return std::vector<std::shared_ptr<Command>>(queue_->begin(), queue_->end());
}

}  // namespace Battle
