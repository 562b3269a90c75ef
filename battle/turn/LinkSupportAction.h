#pragma once
// A buddy's link support played for the reserving character, under the buddy's name.
#include <cstdint>
#include <string>

#include "battle/turn/CommandTurnAction.h"

namespace Battle {

class LinkSupportAction : public TurnActionOf<LinkSupportAction, CommandTurnAction> {
 public:
  // `buddyIndex` is the link support's index in the link-support manager.
  LinkSupportAction(Actor* actor, std::string ownerName, int32_t buddyIndex);

  void Start() override;
  bool Update() override { return CommandRunning(); }

  int32_t BuddyIndex() const { return buddyIndex_; }

 private:
  int32_t buddyIndex_;
};

}  // namespace Battle
