/*
 * Queues commands, runs a looper over that queue and stamps each command's status on the way. Post
 * drops duplicates and marks the rest Queuing; Update lets the looper work; the looper calls back
 * into HandleCommand, which applies the filters and either fails the command or passes it on with
 * a completion handler. Awake has to come before OnEnable, because without a looper there is
 * nothing to register with.
 */
#include "battle/flow/CommandWorker.h"

#include <algorithm>

#include "battle/flow/ParallelCommandLooper.h"
#include "battle/flow/SerialCommandLooper.h"
#include "engine/UpdateHooks.h"

namespace Battle {

// --- completion and validators ----------------------------------------------------------------

void CommandWorker::CompletionHandler::operator()(std::string_view error) const {
  // expired() is also true for a default-built handler, so its null target_ is never dereferenced.
  if (!command_.expired()) target_->SetStatus(error.empty() ? CommandStatus::Success : CommandStatus::Error);
}

CommandWorker::CommandValidator::CommandValidator(std::function<bool(Command&)> call) : call_(std::move(call)) {
  // A plain callback is its own identity: a shared tag makes copies equal and nothing else.
  static const char tags = 0;
  static uint64_t next = 0;
  object_ = &tags;
  // The shift keeps these keys even (2, 4, 6), while MethodKey sets the lowest bit, so a plain
  // callback never equals a bound method.
  method_ = (++next) << 1;
}

// --- worker -----------------------------------------------------------------------------------

void CommandWorker::Awake() {
  queue_.clear();
  // Cleared first because it points at one of the two loopers destroyed below.
  looper_ = nullptr;
  parallel_.reset();
  serial_.reset();
  if (queueMode == ProcessingMode::ParallelEachSender) {
    parallel_ = std::make_unique<ParallelCommandLooper>(queue_);
    looper_ = parallel_.get();
  } else {
    looper_ = &serial_.emplace(queue_);
  }
  filters_.clear();
}

void CommandWorker::OnEnable() {
  // A non-zero token means the callback is already registered, so a repeated enable does not add
  // it twice.
  if (!looper_ || handlerToken_) return;
  handlerToken_ = looper_->AddHandleCommand(
      [](void* self, const std::shared_ptr<Command>& c) { static_cast<CommandWorker*>(self)->HandleCommand(c); }, this);
}

void CommandWorker::OnDisable() {
  if (!looper_ || !handlerToken_) return;
  looper_->RemoveHandleCommand(handlerToken_);
  handlerToken_ = 0;
}

void CommandWorker::Update() {
  if (!looper_) return;
  looper_->Process();
  // With nothing waiting, Process would do nothing until the next Post, which resumes the
  // hook; a running command needs no polling until something queues behind it.
  const bool idle = parallel_ ? static_cast<const ParallelCommandLooper&>(*parallel_).Idle() : queue_.empty();
  if (idle) engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
}

void CommandWorker::Post(const std::shared_ptr<Command>& command) {
  if (!command) return;
  // A duplicate returns before SetStatus, so the rejected command keeps the status it came with.
  for (const auto& queued : queue_)
    if (queued && queued->Equals(*command)) return;
  command->SetStatus(CommandStatus::Queuing);
  queue_.push_back(command);
  // Resumed in place: a worker later in this frame's update still takes it this frame.
  engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
}

void CommandWorker::AddFilter(ICommandFilter* filter) {
  if (filter) AddFilter(CommandValidator::Of(filter, &ICommandFilter::Validate));
}

void CommandWorker::AddFilter(const CommandValidator& filter) {
  if (std::find(filters_.begin(), filters_.end(), filter) == filters_.end()) filters_.push_back(filter);
}

bool CommandWorker::RemoveFilter(ICommandFilter* filter) {
  return filter && RemoveFilter(CommandValidator::Of(filter, &ICommandFilter::Validate));
}

bool CommandWorker::RemoveFilter(const CommandValidator& filter) {
  auto it = std::find(filters_.begin(), filters_.end(), filter);
  if (it == filters_.end()) return false;
  filters_.erase(it);
  return true;
}

bool CommandWorker::Validate(Command& command) const {
  for (const auto& filter : filters_)
    if (!filter(command)) return false;
  return true;
}

std::shared_ptr<Command> CommandWorker::NextCommand() const {
  // Null stands for an empty queue as well as for a veto; a vetoed command stays at the head.
  if (queue_.empty() || !queue_.front()) return nullptr;
  return Validate(*queue_.front()) ? queue_.front() : nullptr;
}

void CommandWorker::HandleCommand(const std::shared_ptr<Command>& command) {
  if (!command) return;
  // Post does not filter, so a command is judged by the filters present when it is handed over.
  if (!Validate(*command)) {
    command->SetStatus(CommandStatus::Failure);
    return;
  }
  // Set before the handler runs, so that a command completed at once is not put back to
  // Processing.
  command->SetStatus(CommandStatus::Processing);
  HandleCommand(command, CompletionHandler(command));
}

}  // namespace Battle
