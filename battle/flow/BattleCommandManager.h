/*
 * Offers one place to post and filter commands, while the worker behind it does the handling and
 * follows this component's enabled state.
 */
#pragma once
// The battle's single command worker, reached from every actor's holder.
#include <functional>
#include <memory>

#include "battle/flow/CommandWorker.h"
#include "engine/Object.h"
#include "foundation/behaviours/SingletonBehaviour.h"

namespace Battle {

class AttackCommand;
class SkillCommand;

class BattleCommandManager : public foundation::SingletonBehaviour<BattleCommandManager> {
 public:
  // May be null, so test it before use, as the holder's handler does.
  CommandWorker* worker() const { return worker_.Get(); }

  void Post(const std::shared_ptr<Command>& command);
  void AddFilter(ICommandFilter* filter);
  void RemoveFilter(ICommandFilter* filter);
  // The callable's parameter type picks the overload; a generic lambda fits both and is ambiguous.
  void AddFilter(std::function<bool(AttackCommand&)> predicate);
  void AddFilter(std::function<bool(SkillCommand&)> predicate);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<CommandWorker> worker_;
};

}  // namespace Battle
