#pragma once
#include <cstdint>

#include "battle/turn/ActorCommand.h"

namespace Battle {

// Plays the owner's link support at `index`; `force` does not make two requests different.
class LinkSupportCommand : public ActorCommand {
 public:
  LinkSupportCommand(Actor* owner, int32_t index, bool force) : ActorCommand(owner), index_(index), force_(force) {}

  int32_t index() const { return index_; }
  void SetIndex(int32_t index) { index_ = index; }
  bool force() const { return force_; }
  void SetForce(bool force) { force_ = force; }

  bool Equals(const Command& other) const override;

 private:
  int32_t index_;
  bool force_;
};

}  // namespace Battle
