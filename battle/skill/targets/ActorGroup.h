#pragma once
// A group of actors (allies, opponents or everyone) with a selector that picks `count` of
// them. A selector answers through a callback, at once or (for the player's pick) later.
#include <functional>
#include <memory>
#include <vector>

#include "battle/skill/ActorSkillTarget.h"

namespace Battle::Skill::Targets {

class ActorGroup : public ActorSkillTarget, public std::enable_shared_from_this<ActorGroup> {
 public:
  using Answer = std::function<void(const std::vector<Actor*>&)>;

  class ActorSelector;
  class IActorSelector {
   public:
    virtual ~IActorSelector() = default;
    virtual void Select(const std::vector<Actor*>& actors, int count, const Answer& onSelect) = 0;
    // The selector as one that answers at once, or null: a group then picks straight into a
    // list, without the answer's callback.
    virtual ActorSelector* AtOnce() { return nullptr; }
  };

  // Base of the selectors that answer at once.
  class ActorSelector : public IActorSelector {
   public:
    void Select(const std::vector<Actor*>& actors, int count, const Answer& onSelect) final {
      std::vector<Actor*> targets;
      Select(actors, count, targets);
      if (onSelect) onSelect(targets);
    }
    ActorSelector* AtOnce() final { return this; }
    virtual void Select(const std::vector<Actor*>& actors, int count, std::vector<Actor*>& targets) = 0;
  };

  ActorGroup(SkillEffectTargetType type, int count, bool excludeSelf, bool allAttack,
             std::shared_ptr<IActorSelector> selector)
      : type(type), count(count), excludeSelf(excludeSelf), allAttack(allAttack), selector(std::move(selector)) {}

  using ActorSkillTarget::Targets;
  using ActorSkillTarget::Update;
  void Update(Actor& owner) override;
  std::vector<Actor*> Targets(Actor& owner) override;

  // Shared by every group.
  static const std::shared_ptr<IActorSelector>& AllSelector();
  static const std::shared_ptr<IActorSelector>& RandomSelector();
  static void BuildSequence();

  SkillEffectTargetType type;
  int count;
  bool excludeSelf;
  bool allAttack;
  std::shared_ptr<IActorSelector> selector;

 private:
  // Targets into `out`, emptied first.
  void Fill(Actor& owner, std::vector<Actor*>& out);
  // An update's candidates and picks, kept from one update to the next; an update nested in
  // one under way (through the rebuild it asks for) uses lists of its own.
  std::vector<Actor*> candidates_;
  std::vector<Actor*> picked_;
  bool updating_ = false;
};

}  // namespace Battle::Skill::Targets
