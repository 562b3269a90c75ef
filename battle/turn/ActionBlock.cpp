#include "battle/turn/ActionBlock.h"

#include <algorithm>

#include "battle/turn/ActionUtility.h"
#include "battle/turn/ITurnServices.h"
#include "battle/turn/SpareActionRooms.h"

namespace Battle {
namespace {

TurnAction* First(const TurnActionList& actions) { return actions.empty() ? nullptr : actions.front().get(); }

std::string NamesOf(const TurnActionList& actions) {
  // Every plan of a turn builds its blocks again: one buffer, no temporary per name.
  size_t length = 0;
  for (const auto& a : actions) length += a->name().size() + 1;
  std::string names;
  names.reserve(length);
  for (const auto& a : actions) {
    names += a->name();
    names += ',';
  }
  return names;
}

}  // namespace

ActionBlock::ActionBlock(TurnActionList actions, ActionChanged onActionChanged)
    : TurnActionOf(First(actions) ? First(actions)->actor() : nullptr,
                   First(actions) ? First(actions)->order() : TurnActionOrder::CharacterAttackAction,
                   First(actions) ? First(actions)->priority() : ActionUtility::UNKNOWN_PRIORITY),
      actions_(std::move(actions)),
      onActionChanged_(std::move(onActionChanged)) {
  std::erase(actions_.list, nullptr);
  SetName(NamesOf(actions_.list));
  SetIsBlock(true);
}

ActionBlock::ActionBlock(TurnActionList actions, const ListenerEvent<TurnAction*>& listeners)
    : ActionBlock(std::move(actions), ActionChanged()) {
  listeners_ = listeners;
}

ActionBlock::OwnList::~OwnList() {
  list.clear();
  SpareActionRooms::Give(std::move(list));
}

bool ActionBlock::Update() {
  if (current_) {
    if (current_->Update()) return true;
    current_->SetIsDone(true);
    std::erase(actions_.list, current_);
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
