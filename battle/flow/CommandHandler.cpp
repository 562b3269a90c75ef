/*
 * Keeps a handler subscribed to its looper from construction to destruction, passing itself as the
 * call's context; the looper must therefore outlive it.
 */
#include "battle/flow/CommandHandler.h"

namespace Battle {

CommandHandler::CommandHandler(CommandLooper& looper)
    : looper_(&looper),
      token_(looper.AddHandleCommand(
          [](void* self, const std::shared_ptr<Command>& c) { static_cast<CommandHandler*>(self)->HandleCommand(c); },
          this)) {}

CommandHandler::~CommandHandler() { looper_->RemoveHandleCommand(token_); }

void CommandHandler::Post(const std::shared_ptr<Command>& command) {
  if (!command) return;
  // Set before queuing, so a waiting command never reads as idle.
  command->SetStatus(CommandStatus::Queuing);
  looper_->queue().push_back(command);
}

}  // namespace Battle
