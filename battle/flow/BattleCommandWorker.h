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
    switch (KindOf(typeid(target))) {
      case Kind::Attack:
        return handler_.HandleCommand(static_cast<AttackCommand&>(target), command, std::move(completion));
      case Kind::Skill:
        return handler_.HandleCommand(static_cast<SkillCommand&>(target), command, std::move(completion));
      case Kind::LinkSupport:
        return handler_.HandleCommand(static_cast<LinkSupportCommand&>(target), command, std::move(completion));
      case Kind::PassiveSkill:
        return handler_.HandleCommand(static_cast<PassiveSkillCommand&>(target), command, std::move(completion));
      case Kind::None:
        break;
    }
    completion(kInvalidCommandType);
  }

 private:
  enum class Kind { Attack, Skill, LinkSupport, PassiveSkill, None };
  // A kind's type record is looked for by address first: a comparison of two different records
  // compares their names, and the usual kind would pay it for every kind tried before its own.
  // Records that differ in address only (from another module) still match by name after.
  [[gnu::always_inline]] static Kind KindOf(const std::type_info& kind) {
    if (&kind == &typeid(AttackCommand)) return Kind::Attack;
    if (&kind == &typeid(SkillCommand)) return Kind::Skill;
    if (&kind == &typeid(LinkSupportCommand)) return Kind::LinkSupport;
    if (&kind == &typeid(PassiveSkillCommand)) return Kind::PassiveSkill;
    if (kind == typeid(AttackCommand)) return Kind::Attack;
    if (kind == typeid(SkillCommand)) return Kind::Skill;
    if (kind == typeid(LinkSupportCommand)) return Kind::LinkSupport;
    if (kind == typeid(PassiveSkillCommand)) return Kind::PassiveSkill;
    return Kind::None;
  }

  T handler_;
};

}  // namespace Battle
