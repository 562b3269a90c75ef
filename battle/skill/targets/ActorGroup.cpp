#include "battle/skill/targets/ActorGroup.h"

#include <cstddef>
#include <optional>
#include <utility>

#include "battle/actors/ActorManager.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/targets/selectors/All.h"
#include "battle/skill/targets/selectors/Random.h"

namespace Battle::Skill::Targets {

namespace {
// The actors a view of the manager passes, in the registry's order: the registry is walked with
// the view's own filter instead of stepped through the view, and the list is sized at once for
// every registered actor, the most it can hold.
void Collect(const ActorManager& manager, const ActorFilter& pass, std::vector<Actor*>& out) {
  const std::vector<engine::Ref<Actor>>& registered = manager.registered();
  out.reserve(registered.size());
  for (const engine::Ref<Actor>& ref : registered)
    if (Actor* actor = ref.Get(); pass(actor)) out.push_back(actor);
}
}  // namespace

const std::shared_ptr<ActorGroup::IActorSelector>& ActorGroup::AllSelector() {
  static const std::shared_ptr<IActorSelector> selector = std::make_shared<Selectors::All>();
  return selector;
}

const std::shared_ptr<ActorGroup::IActorSelector>& ActorGroup::RandomSelector() {
  static const std::shared_ptr<IActorSelector> selector = std::make_shared<Selectors::Random>();
  return selector;
}

void ActorGroup::BuildSequence() {
  ISkillBattleServices* services = ISkillBattleServices::Get();
  if (!services || !services->IsBeginTurn()) return;
  services->BuildSequence();
  services->UpdateTargetLines();
}

std::vector<Actor*> ActorGroup::Targets(Actor& owner) {
  std::vector<Actor*> candidates;
  Fill(owner, candidates);
  return candidates;
}

void ActorGroup::Fill(Actor& owner, std::vector<Actor*>& candidates) {
  candidates.clear();
  ActorManager* manager = ActorManager::Instance();
  if (manager) {
    switch (type) {
      case SkillEffectTargetType::All: {
        ActorFilter everyone = manager->Actors().pred();
        if (excludeSelf) everyone.exclude = &owner;
        Collect(*manager, everyone, candidates);
        break;
      }
      case SkillEffectTargetType::Opponents: Collect(*manager, manager->OpponentFilter(owner), candidates); break;
      case SkillEffectTargetType::Allies: Collect(*manager, manager->GetAllies(owner, excludeSelf).pred(), candidates); break;
      default: break;
    }
  }
  if (allAttack && selector) {
    std::optional<std::vector<Actor*>> answer;
    selector->Select(candidates, static_cast<int>(candidates.size()),
                     [&answer](const std::vector<Actor*>& picked) { answer = picked; });
    if (answer) candidates = std::move(*answer);
  }
}

void ActorGroup::Update(Actor& owner) {
  std::vector<Actor*> ownCandidates, ownPicked;
  const bool nested = std::exchange(updating_, true);
  std::vector<Actor*>& candidates = nested ? ownCandidates : candidates_;
  std::vector<Actor*>& picked = nested ? ownPicked : picked_;
  struct Done {
    bool& updating;
    bool was;
    ~Done() { updating = was; }
  } done{updating_, nested};
  Fill(owner, candidates);
  if (candidates.empty()) return;
  if (allAttack) {
    SetObjectOf(owner.Target());
    return;
  }
  // The shared every-candidate selector would only copy the candidates for the pick.
  if (count < 1 || count >= static_cast<int>(candidates.size()) || selector == AllSelector()) {
    SetObjectsOf(candidates);
    BuildSequence();
    return;
  }
  if (!selector) return;
  if (ActorSelector* atOnce = selector->AtOnce()) {
    // As the answer below would come, during the call.
    picked.clear();
    atOnce->Select(candidates, count, picked);
    SetObjectsOf(picked);
    BuildSequence();
    return;
  }
  // A late answer (the player's pick) lands only while the group still exists.
  // A group not held by a shared pointer takes answers only during the call.
  std::weak_ptr<ActorGroup> self = weak_from_this();
  ActorGroup* raw = this;
  const bool shared = !self.expired();
  auto inCall = std::make_shared<bool>(true);
  selector->Select(candidates, count, [self, raw, shared, inCall](const std::vector<Actor*>& picked) {
    std::shared_ptr<ActorGroup> keep = self.lock();
    if (shared ? !keep : !*inCall) return;
    raw->SetObjectsOf(picked);
    BuildSequence();
  });
  *inCall = false;
}

}  // namespace Battle::Skill::Targets
