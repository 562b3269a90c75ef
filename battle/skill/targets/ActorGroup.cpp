#include "battle/skill/targets/ActorGroup.h"

#include <cstddef>
#include <optional>
#include <ranges>
#include <utility>

#include "battle/actors/ActorManager.h"
#include "battle/skill/ISkillBattleServices.h"
#include "battle/skill/targets/selectors/All.h"
#include "battle/skill/targets/selectors/Random.h"

namespace Battle::Skill::Targets {

namespace {
// The filtered view holds at most every registered actor: sized for that at once, rather than
// grown one doubling after another.
template <class View>
size_t MostOf(const View& view) {
  return std::ranges::size(view.base());
}

template <class View>
void Collect(View&& view, std::vector<Actor*>& out) {
  out.reserve(MostOf(view));
  for (Actor* actor : view) out.push_back(actor);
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
      case SkillEffectTargetType::All:
        candidates.reserve(MostOf(manager->Actors()));
        for (Actor* actor : manager->Actors())
          if (!(excludeSelf && actor == &owner)) candidates.push_back(actor);
        break;
      case SkillEffectTargetType::Opponents: Collect(manager->GetOpponents(owner), candidates); break;
      case SkillEffectTargetType::Allies: Collect(manager->GetAllies(owner, excludeSelf), candidates); break;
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
  if (count < 1 || count >= static_cast<int>(candidates.size())) {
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
