#include "battle/turn/CommandTurnAction.h"

#include <span>

#include "battle/actors/Actor.h"
#include "battle/flow/BattleCommandHolder.h"
#include "battle/skill/ISkill.h"
#include "battle/skill/ISkillTarget.h"
#include "battle/turn/ActorCommand.h"

namespace Battle {

void CommandTurnAction::Post(std::shared_ptr<ActorCommand> command) {
  command_.reset();
  Actor* self = actor();
  BattleCommandHolder* holder = self ? self->commands() : nullptr;
  if (!holder || !command) return;
  // Taken as the worker's kind once: the holder is handed this pointer, not a converted copy.
  std::shared_ptr<Command> posted = std::move(command);
  holder->Post(posted);
  if (posted->status() == CommandStatus::Idle) return;
  command_ = std::move(posted);
}

bool CommandTurnAction::AimSkill(Skill::ISkill* skill, Actor* owner, const std::vector<engine::Ref<Actor>>& aimTargets,
                                 Actor** first) {
  Skill::ISkillTarget* selector = skill ? skill->target() : nullptr;
  if (!selector) return false;
  if (!aimTargets.empty()) {
    std::vector<engine::Object*> objects;
    objects.reserve(aimTargets.size());
    for (const auto& target : aimTargets) objects.push_back(target.Get());
    selector->SetObjects(objects);
  } else {
    selector->Update(owner);
  }
  if (first) {
    // Only the front is wanted: it is read into a room of one, without a list of them all.
    engine::Object* front = nullptr;
    *first = selector->CopyObjects(std::span<engine::Object*>(&front, 1)) > 0 ? dynamic_cast<Actor*>(front) : nullptr;
  }
  return true;
}

}  // namespace Battle
