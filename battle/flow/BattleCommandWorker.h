#pragma once
// A command worker that routes each actor command, by its exact kind, to its handler.
#include <concepts>
#include <memory>
#include <typeinfo>
#include <utility>

#include "battle/flow/BattleCommandHandler.h"
#include "battle/turn/AttackCommand.h"
#include "battle/turn/LinkSupportCommand.h"
#include "battle/turn/PassiveSkillCommand.h"
#include "battle/turn/SkillCommand.h"

namespace Battle {

inline constexpr const char* kInvalidCommandType = "無効なコマンドタイプ";

template <class T>
  requires std::derived_from<T, BattleCommandHandler> && std::default_initializable<T>
class BattleCommandWorker : public CommandWorker {
 public:
  T& handler() { return handler_; }

 protected:
  void HandleCommand(const std::shared_ptr<Command>& command, CompletionHandler completion) override {
    // Only the exact kinds match: a kind derived from one of them is not routed.
    Command& target = *command;
    const std::type_info& kind = typeid(target);
    if (kind == typeid(AttackCommand))
      handler_.HandleCommand(static_cast<AttackCommand&>(target), command, std::move(completion));
    else if (kind == typeid(SkillCommand))
      handler_.HandleCommand(static_cast<SkillCommand&>(target), command, std::move(completion));
    else if (kind == typeid(LinkSupportCommand))
      handler_.HandleCommand(static_cast<LinkSupportCommand&>(target), command, std::move(completion));
    else if (kind == typeid(PassiveSkillCommand))
      handler_.HandleCommand(static_cast<PassiveSkillCommand&>(target), command, std::move(completion));
    else
      completion(kInvalidCommandType);
  }

 private:
  T handler_;
};

}  // namespace Battle
