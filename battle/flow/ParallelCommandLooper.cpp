/*
 * Sorts queued commands into one line per sender, then starts at most one per line on each Process
 * call, so a sender whose command is unfinished holds back only its own line.
 */
#include "battle/flow/ParallelCommandLooper.h"

#include <algorithm>

namespace Battle {

ParallelCommandLooper::Line& ParallelCommandLooper::LineOf(int32_t sender) {
  // The index keeps a position and not a pointer, since adding a line may move the others in
  // memory; lines are not removed, so positions stay valid.
  auto [it, added] = index_.try_emplace(sender, lines_.size());
  if (added) lines_.push_back(Line{sender, {}, nullptr});
  return lines_[it->second];
}

void ParallelCommandLooper::Process() {
  CommandQueue& shared = queue();
  while (!shared.empty()) {
    std::shared_ptr<Command> command = std::move(shared.front());
    shared.pop_front();
    if (command) LineOf(command->sender()).queue.push_back(std::move(command));
  }
  // By index: a handler may post, but only to the shared queue, so no line is added meanwhile.
  for (size_t i = 0; i < lines_.size(); ++i) {
    Line& line = lines_[i];
    if (line.queue.empty()) continue;
    if (line.command && !line.command->isDone()) continue;
    line.command = std::move(line.queue.front());
    line.queue.pop_front();
    std::shared_ptr<Command> started = line.command;
    HandleCommand(started);
  }
}

bool ParallelCommandLooper::Idle() const {
  // A command already started does not count, so this can be true while a line's last command is
  // still running.
  if (!queue().empty()) return false;
  return std::all_of(lines_.begin(), lines_.end(), [](const Line& line) { return line.queue.empty(); });
}

std::vector<std::shared_ptr<Command>> ParallelCommandLooper::GetEnumerator() const {
  std::vector<std::shared_ptr<Command>> pending;
  for (const Line& line : lines_) pending.insert(pending.end(), line.queue.begin(), line.queue.end());
  pending.insert(pending.end(), queue().begin(), queue().end());
  std::stable_sort(pending.begin(), pending.end(),
                   [](const auto& a, const auto& b) { return a->timestamp() < b->timestamp(); });
  return pending;
}

}  // namespace Battle
