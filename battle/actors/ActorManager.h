#pragma once
// The scene-wide registry of the registered combatants, in registration order, and the side and
// selection queries over it. Side queries are lazy views: reading them allocates nothing.
#include <cstdint>
#include <ranges>
#include <vector>

#include "battle/actors/Actor.h"
#include "data/battle/ActorType.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "platform/reactive/ReactiveProperty.h"
#include "sequencer/IPartyCharacters.h"

namespace Battle {

// Which registered actors a view yields; destroyed actors never pass.
struct ActorFilter {
  enum class Kind { All, Characters, Enemies, NonPlayers };
  Kind kind = Kind::All;
  ActorType playerType = ActorType::Player;
  const Actor* exclude = nullptr;
  // Inline: every view step of a walk over the actors asks it.
  bool operator()(Actor* actor) const {
    if (!actor || actor == exclude) return false;
    switch (kind) {
      case Kind::All:
        return true;
      case Kind::Characters:
        return actor->IsCharacter() && (actor->IsNonPlayer() || actor->Type() == playerType);
      case Kind::Enemies:
        return actor->IsEnemy();
      case Kind::NonPlayers:
        return actor->IsNonPlayer();
    }
    return false;
  }
};

struct ResolveActor {
  Actor* operator()(const engine::Ref<Actor>& ref) const { return ref.Get(); }
};

using ActorView = std::ranges::filter_view<
    std::ranges::transform_view<std::ranges::ref_view<const std::vector<engine::Ref<Actor>>>, ResolveActor>,
    ActorFilter>;

class ActorManager : public foundation::SingletonBehaviour<ActorManager>, public sequencer::IPartyCharacters {
 public:
  ActorView View(ActorFilter filter) const {
    return ActorView(std::ranges::transform_view(std::ranges::ref_view(actors_), ResolveActor{}), filter);
  }

  // --- registry -----------------------------------------------------------------------------
  void AddActor(Actor* actor);
  void AddActors(const std::vector<Actor*>& actors);
  void Clear();
  void ClearEnemies();
  void ClearDeadEnemies();
  // Changes with every change of the registry, and differs between managers: a walk's finding
  // about each registered actor holds while it stays.
  uint64_t registryStamp() const { return registryStamp_; }

  // --- side queries -------------------------------------------------------------------------
  ActorView Actors() const { return View({ActorFilter::Kind::All, PlayerType, nullptr}); }
  ActorView Characters() const { return View({ActorFilter::Kind::Characters, PlayerType, nullptr}); }
  ActorView Enemies() const { return View({ActorFilter::Kind::Enemies, PlayerType, nullptr}); }
  ActorView NonPlayers() const { return View({ActorFilter::Kind::NonPlayers, PlayerType, nullptr}); }
  ActorView GetAllies(const Actor& actor, bool excludeSelf) const;
  // Whether any of the actor's side, itself included, is not in Dead.
  bool AnyAllyAlive(const Actor& actor) const;
  ActorView GetOpponents(const Actor& actor) const { return View(OpponentFilter(actor)); }
  ActorFilter OpponentFilter(const Actor& actor) const {
    return {actor.IsCharacter() ? ActorFilter::Kind::Enemies : ActorFilter::Kind::Characters, PlayerType, nullptr};
  }
  // The registry in registration order, destroyed actors reading as null: a hot walk tests each
  // entry with a filter of its own instead of stepping a view.
  const std::vector<engine::Ref<Actor>>& registered() const { return actors_; }
  // Enemies by the x of their local position, equal x in registration order; the returned
  // list is reused by the next call.
  const std::vector<Actor*>& UIOrderEnemies();
  Actor* Player() const { return avator_.Get(); }
  Actor* Avator() const { return avator_.Get(); }
  Actor* DividerLeader() const;
  Actor* MainAttacker() const;
  Actor* NoneActionImpossibilityPlayer() const;
  int TargetedCount(const Actor& target) const;
  // The cut-scene keys' party tags pick among these.
  std::vector<engine::SceneObject*> LivingCharacterObjects() const override;

  // --- selection ----------------------------------------------------------------------------
  Actor* SelectedCharacter() const { return selected_.Get(); }
  void SetSelectedCharacter(Actor* actor);
  platform::reactive::Observable<Actor*> observableSelectedCharacter() const {
    return selectedValue_.AsObservable();
  }

  ActorType PlayerType = ActorType::Player;

 protected:
  void Awake() override;

 private:
  std::vector<engine::Ref<Actor>> actors_;
  engine::Ref<Actor> avator_;
  engine::Ref<Actor> selected_;
  platform::reactive::ReactiveProperty<Actor*> selectedValue_{nullptr};
  std::vector<Actor*> uiOrder_;
  uint64_t registryStamp_ = NewRegistryStamp();

  static uint64_t NewRegistryStamp() { return ++lastRegistryStamp_; }
  inline static uint64_t lastRegistryStamp_ = 0;
};

}  // namespace Battle
