#include "battle/turn/ActionBlock.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/turn/ActionText.h"
#include "battle/turn/ActionUtility.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/SpareActionRooms.h"

namespace Battle {
namespace {

TurnAction* First(const TurnActionList& actions) { return actions.empty() ? nullptr : actions.front().get(); }

// The buffers of gone blocks' names. A block's name is too long to be kept in place, and every
// plan of a turn builds its blocks again: each takes the buffer a gone one left. A few are kept.
// Never destroyed, as a block may outlive the statics.
constexpr size_t kSpareNamesKept = 8;
std::vector<std::string>& SpareNames() {
  static std::vector<std::string>& names = []() -> std::vector<std::string>& {
    auto* made = new std::vector<std::string>;
    made->reserve(kSpareNamesKept);
    return *made;
  }();
  return names;
}

std::string NamesOf(const TurnActionList& actions) {
  // One buffer, no temporary per name.
  size_t length = 0;
  for (const auto& a : actions) length += a->name().size() + 1;
  std::vector<std::string>& spare = SpareNames();
  std::string names = spare.empty() ? std::string() : std::move(spare.back());
  if (!spare.empty()) {
    spare.pop_back();
    names.clear();
  }
  names.reserve(length);
  for (const auto& a : actions) {
    names += a->name();
    names += ',';
  }
  return names;
}

}  // namespace

ActionBlock::ActionBlock(TurnActionList actions)
    : TurnActionOf(First(actions) ? First(actions)->actor() : nullptr,
                   First(actions) ? First(actions)->order() : TurnActionOrder::CharacterAttackAction,
                   First(actions) ? First(actions)->priority() : ActionUtility::UNKNOWN_PRIORITY),
      actions_(std::move(actions)) {
  // Nulls are looked for in line: the list is only erased from when one is there.
  for (const auto& a : actions_.list)
    if (!a) {
      std::erase(actions_.list, nullptr);
      break;
    }
  // A block of one attack is named by its kept text and a ',': that name is kept as long, and
  // read in place rather than built for each block.
  const std::string* listed =
      actions_.list.size() == 1 ? ActionText::LastingListed(actions_.list.front()->name()) : nullptr;
  if (listed)
    SetLastingName(*listed);
  else
    SetName(NamesOf(actions_.list));
  SetIsBlock(true);
}

ActionBlock::ActionBlock(TurnActionList actions, ActionChanged onActionChanged) : ActionBlock(std::move(actions)) {
  onActionChanged_ = std::move(onActionChanged);
}

ActionBlock::ActionBlock(TurnActionList actions, const ListenerEvent<TurnAction*>& listeners)
    : ActionBlock(std::move(actions)) {
  listeners_ = listeners;
}

ActionBlock::~ActionBlock() {
  // Only a buffer of the heap is worth keeping; a name read in place leaves none.
  std::vector<std::string>& spare = SpareNames();
  std::string taken = TakeName();
  if (spare.size() < kSpareNamesKept && taken.capacity() > std::string().capacity()) spare.push_back(std::move(taken));
}

ActionBlock::OwnList::~OwnList() {
  list.clear();
  SpareActionRooms::Give(std::move(list));
}

bool ActionBlock::Update() {
  if (current_) {
    if (current_->Update()) return true;
    current_->SetIsDone(true);
    RemoveEvery(actions_.list, current_.get());
    current_.reset();
    if (ITurnServices* services = ITurnServices::Get()) services->SetRefreshWhenPlayCutScene();
    return true;
  }
  if (actions_.list.empty()) return false;
  current_ = actions_.list.front();
  current_->Start();
  if (onActionChanged_) onActionChanged_(current_.get());
  listeners_.Invoke(current_.get());
  return true;
}

}  // namespace Battle
