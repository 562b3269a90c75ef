/*
 * Checks how ailments are added to, refused by and removed from an actor, and how the asset behind
 * each ailment is loaded. An effect is first registered in the actor's container under a running
 * schedule; AddStatusAilment then sets the bit, the count and the order list, raises the events
 * and plays a sound. When the schedule ends it takes the effect out of the container, and the
 * removal is reported from there. The fixture records the target's three ailment events in
 * separate lists, so a test can tell a new registration from a repeated action.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/actors/StatusAilment.h"
#include "battle/skill/effects/StatusAilment.h"
#include "engine/Debug.h"
#include "tests/battle/ResourceFolder.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::testing {
namespace {

using S = StatusAilments;

// Passes on the ailment and its two value limits; the other two numbers stay at zero.
struct AilmentEffect : Skill::Effects::StatusAilment {
  explicit AilmentEffect(S s, float lo = 0.0f, float hi = 0.0f) : StatusAilment(s, 0.0f, 0.0f, lo, hi) {}
};

// The adding effect's schedule: its end unregisters the effect, as the skill system does.
class EffectSchedule : public Skill::SkillEffectSchedule {
 public:
  // The callback captures the schedule itself, which is sound because the schedule owns it. The
  // container is a plain pointer and has to be alive when the schedule ends. Both effect and
  // schedule are passed, so that this very registration is removed.
  EffectSchedule(Skill::ISkillEffect* effect, Skill::ActorSkillEffectContainer* container)
      : SkillEffectSchedule(effect), container_(container) {
    onDisable.Add([this] { container_->Remove(this->effect(), this); });
  }

 private:
  Skill::ActorSkillEffectContainer* container_;
};

class StatusAilmentsTest : public ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    target = Make(Data(ActorType::Zako, "target"));
    invoker = Make(Data(ActorType::Player, "hero"));
    status = target->status();
    events = target->events();
    // Only the target is watched. The first list grows with a new registration, the second with
    // each ailment that takes hold, repeats included, and the third with each reported end.
    events->onAddStatusAilment().Add([this](const StatusAilmentEffectInfo& i) { added.push_back(i); });
    events->onAddStatusAilmentAction().Add([this](const StatusAilmentEffectInfo& i) { actions.push_back(i); });
    events->onRemoveStatusAilment().Add([this](const StatusAilmentEffectInfo& i) { removed.push_back(i); });
  }

  // An effect active on the target under its own schedule, as the skill system applies it.
  AilmentEffect* Effect(S type) {
    // The limits 1 and 9 are what the asset test later expects to find in the asset. Effects are
    // held by pointer because the container keeps their addresses, which must not move when this
    // vector grows.
    effects.push_back(std::make_unique<AilmentEffect>(type, 1.0f, 9.0f));
    AilmentEffect* e = effects.back().get();
    auto schedule = std::make_shared<EffectSchedule>(e, status->container());
    schedule->SetEnabled(true);
    status->container()->Add(e, schedule);
    schedules.push_back(schedule);
    return e;
  }
  // The effect is registered while the arguments are evaluated, so a refused ailment also takes a
  // place in effects and schedules. Index 0 therefore means the first Add call, whether or not it
  // succeeded.
  bool Add(S type) { return status->AddStatusAilment(invoker, type, 1.0f, Effect(type)); }
  static std::vector<S> Statuses(const std::vector<StatusAilmentEffectInfo>& infos) {
    std::vector<S> out;
    for (const auto& i : infos) out.push_back(i.status);
    return out;
  }

  Actor* target = nullptr;
  Actor* invoker = nullptr;
  ActorStatus* status = nullptr;
  ActorEvents* events = nullptr;
  std::vector<std::unique_ptr<AilmentEffect>> effects;
  std::vector<std::shared_ptr<EffectSchedule>> schedules;
  std::vector<StatusAilmentEffectInfo> added, actions, removed;
};

TEST_F(StatusAilmentsTest, AddingABadAilmentRegistersCountsRaisesAndSounds) {
  AilmentEffect* poison = Effect(S::Poison);
  ASSERT_TRUE(status->AddStatusAilment(invoker, S::Poison, 0.5f, poison));
  EXPECT_TRUE(status->HasStatusAilment(S::Poison));
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].invoker.Get(), invoker);
  EXPECT_EQ(added[0].effect, poison);
  // The call was given the effect alone, so the schedule in the event comes from the container's
  // registration.
  EXPECT_EQ(added[0].schedule, schedules.back());
  EXPECT_EQ(actions.size(), 1u);
  EXPECT_EQ(status->statusAilmentsCount[S::Poison], 1);
  EXPECT_EQ(status->statusAilmentsOrderList, std::vector<S>{S::Poison});
  EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{SEIndex::SE_BTL_DEBUFF});
}

TEST_F(StatusAilmentsTest, NoneIsRefusedWithoutAnyTrace) {
  // The effect is registered like the others, so the refusal is due to the type None.
  EXPECT_FALSE(status->AddStatusAilment(invoker, S::None, 1.0f, Effect(S::None)));
  EXPECT_EQ(status->statusAilments(), S::None);
  EXPECT_TRUE(actions.empty());
  EXPECT_TRUE(status->statusAilmentsCount.empty());
}

TEST_F(StatusAilmentsTest, EachAilmentPlaysItsSound) {
  struct Case {
    S type;
    SEIndex se;
  };
  // DamageTaken plays the buff sound even though protections and cures treat it as bad.
  // DebuffDisable is already held when Stun and BurstSeal arrive and does not stop them, so the
  // order of the cases does no harm.
  const std::vector<Case> cases{{S::Shield, SEIndex::SE_BTL_BUFF},       {S::Drain, SEIndex::SE_BTL_BUFF},
                                {S::DebuffDisable, SEIndex::SE_BTL_BUFF}, {S::DamageTaken, SEIndex::SE_BTL_BUFF},
                                {S::Regenerate, SEIndex::SE_KESTRA_HIT_E1}, {S::Stun, SEIndex::SE_BTL_DEBUFF},
                                {S::BurstSeal, SEIndex::SE_BTL_DEBUFF}};
  for (const Case& c : cases) {
    // Cleared for each case because ailments pile up on the same target.
    presentation->sounds.clear();
    ASSERT_TRUE(Add(c.type)) << static_cast<int>(c.type);
    EXPECT_EQ(presentation->sounds, std::vector<SEIndex>{c.se}) << static_cast<int>(c.type);
  }
}

TEST_F(StatusAilmentsTest, ABadAilmentConsumesTheOnlyProtectionAndIsRefused) {
  ASSERT_TRUE(Add(S::BadStatusAilmentsDisable));
  EXPECT_TRUE(status->badStatusAilmentsDisable());
  removed.clear();
  // The refusal uses the protection up: its bit clears at once and the removal event names the
  // protection's own effect, effects[0], not the poison's. The refused ailment does not reach the
  // count.
  EXPECT_FALSE(Add(S::Poison));
  EXPECT_FALSE(status->HasStatusAilment(S::Poison));
  EXPECT_FALSE(status->badStatusAilmentsDisable());
  ASSERT_EQ(removed.size(), 1u);
  EXPECT_EQ(removed[0].status, S::BadStatusAilmentsDisable);
  EXPECT_EQ(removed[0].effect, effects[0].get());
  EXPECT_EQ(status->statusAilmentsCount.count(S::Poison), 0u);
  // The protection's registration goes on; its later end is reported again with the bit clear.
  schedules[0]->SetEnabled(false);
  EXPECT_EQ(Statuses(removed), (std::vector<S>{S::BadStatusAilmentsDisable, S::BadStatusAilmentsDisable}));
  EXPECT_EQ(status->statusAilments(), S::None);
}

TEST_F(StatusAilmentsTest, ProtectionsAreConsumedOldestFirstThenTheAilmentLands) {
  ASSERT_TRUE(Add(S::BadStatusAilmentsDisable));
  ASSERT_TRUE(Add(S::DebuffAndBadStatusAilmentsDisable));
  removed.clear();
  // Each refusal spends one protection, the one added first going first. Stun takes the first,
  // Sleep the second, and Confusion finds none left and becomes the only ailment held.
  EXPECT_FALSE(Add(S::Stun));
  EXPECT_EQ(Statuses(removed), std::vector<S>{S::BadStatusAilmentsDisable});
  EXPECT_FALSE(Add(S::Sleep));
  EXPECT_EQ(Statuses(removed), (std::vector<S>{S::BadStatusAilmentsDisable, S::DebuffAndBadStatusAilmentsDisable}));
  EXPECT_TRUE(Add(S::Confusion));
  EXPECT_EQ(status->statusAilments(), S::Confusion);
}

TEST_F(StatusAilmentsTest, TheYoungerProtectionGoesFirstWhenItWasListedFirst) {
  // The same two protections in the opposite order. Again the one added first is spent, so the
  // choice follows the order of adding and not the kind of protection.
  ASSERT_TRUE(Add(S::DebuffAndBadStatusAilmentsDisable));
  ASSERT_TRUE(Add(S::BadStatusAilmentsDisable));
  removed.clear();
  EXPECT_FALSE(Add(S::Poison));
  EXPECT_EQ(Statuses(removed), std::vector<S>{S::DebuffAndBadStatusAilmentsDisable});
  EXPECT_TRUE(status->badStatusAilmentsDisable());
}

TEST_F(StatusAilmentsTest, DamageTakenCountsAsBadForProtectionsAndCures) {
  ASSERT_TRUE(Add(S::BadStatusAilmentsDisable));
  // The first DamageTaken is refused and spends the protection, which is why the same call
  // succeeds on the next line.
  EXPECT_FALSE(Add(S::DamageTaken));
  ASSERT_TRUE(Add(S::DamageTaken));
  ASSERT_TRUE(Add(S::Shield));
  removed.clear();
  // Of the three ailments in the mask, Poison is not held and Shield is not a bad one, so
  // DamageTaken alone is removed. The result is true because something was removed; the later call
  // for Poison finds nothing and returns false.
  EXPECT_TRUE(status->RemoveBadStatusAilment(S::DamageTaken | S::Poison | S::Shield));
  EXPECT_FALSE(status->HasStatusAilment(S::DamageTaken));
  EXPECT_TRUE(status->HasStatusAilment(S::Shield));
  EXPECT_EQ(Statuses(removed), std::vector<S>{S::DamageTaken});
  EXPECT_FALSE(status->RemoveBadStatusAilment(S::Poison));
}

TEST_F(StatusAilmentsTest, ANonStackingAilmentAgainKeepsOneRegistrationButCountsAndActs) {
  ASSERT_TRUE(Add(S::Sleep));
  // The second Sleep adds no registration event and no second place in the order list, but it
  // raises the count to 2, acts again and sounds again. Count and order list can therefore differ.
  ASSERT_TRUE(Add(S::Sleep));
  EXPECT_EQ(added.size(), 1u);
  EXPECT_EQ(actions.size(), 2u);
  EXPECT_EQ(status->statusAilmentsCount[S::Sleep], 2);
  EXPECT_EQ(presentation->sounds.size(), 2u);
  EXPECT_EQ(status->statusAilmentsOrderList, std::vector<S>{S::Sleep});
}

TEST_F(StatusAilmentsTest, StackedShieldsEndOneByOneAndTheBitClearsWithTheLast) {
  ASSERT_TRUE(Add(S::Shield));
  ASSERT_TRUE(Add(S::Shield));
  EXPECT_EQ(added.size(), 2u);
  // A stacking ailment has one place in the list per registration, and ending one schedule takes
  // out one place. The bit may clear only when no place is left, or the second shield would be
  // lost with the first.
  EXPECT_EQ(status->statusAilmentsOrderList, (std::vector<S>{S::Shield, S::Shield}));
  schedules[0]->SetEnabled(false);
  EXPECT_TRUE(status->HasStatusAilment(S::Shield));
  EXPECT_EQ(status->statusAilmentsOrderList, std::vector<S>{S::Shield});
  schedules[1]->SetEnabled(false);
  EXPECT_FALSE(status->HasStatusAilment(S::Shield));
  EXPECT_TRUE(status->statusAilmentsOrderList.empty());
  EXPECT_EQ(removed.size(), 2u);
}

TEST_F(StatusAilmentsTest, HateBitsAreSetSilentlyAndOutliveTheirEffect) {
  // Hate ailments take a short way: the bit is set and the call succeeds, but there is no event,
  // count or sound. The end of the schedule does not clear the bit either; only the reset below
  // does.
  ASSERT_TRUE(Add(S::HateUp));
  EXPECT_TRUE(status->HasStatusAilment(S::HateUp));
  EXPECT_TRUE(added.empty());
  EXPECT_TRUE(actions.empty());
  EXPECT_TRUE(presentation->sounds.empty());
  EXPECT_TRUE(status->statusAilmentsCount.empty());
  schedules[0]->SetEnabled(false);
  EXPECT_TRUE(status->HasStatusAilment(S::HateUp));
  status->Reset();
  EXPECT_FALSE(status->HasStatusAilment(S::HateUp));
}

// A reset starts the held ailments afresh and a second set-up their registry as well: those who
// watched the old ailments hear nothing more, and new watchers start from none.
TEST_F(StatusAilmentsTest, AResetAndASecondSetUpStartTheAilmentsAfresh) {
  ASSERT_TRUE(Add(S::Poison));
  Skill::ISkillEffect* poison = effects.back().get();
  std::vector<S> oldHeard, newHeard;
  // Subscribing delivers the current value at once, so this list starts with Poison.
  auto oldWatch = status->observableStatusAilments().Subscribe([&](S s) { oldHeard.push_back(s); });

  // The reset replaces what the subscribers were attached to instead of setting it to None. The
  // old list stays at Poison alone, and a watcher has to subscribe again to hear anything further.
  status->Reset();
  EXPECT_EQ(status->statusAilments(), S::None);
  EXPECT_TRUE(status->container()->IsRegistered(poison));  // a reset keeps the registry
  auto newWatch = status->observableStatusAilments().Subscribe([&](S s) { newHeard.push_back(s); });
  ASSERT_TRUE(Add(S::Stun));
  EXPECT_EQ(oldHeard, std::vector<S>{S::Poison});
  EXPECT_EQ(newHeard, (std::vector<S>{S::None, S::Stun}));

  // A second set-up also replaces the container, so earlier registrations are gone. Effect asks
  // the status for its container on each call, which is why the Sleep below lands in the new one.
  status->Initialize(Data(ActorType::Zako, "target"));
  EXPECT_EQ(status->statusAilments(), S::None);
  EXPECT_FALSE(status->container()->IsRegistered(poison));
  EXPECT_EQ(status->container()->GetStatusAilmentAddEffects(S::Stun), nullptr);
  // Handlers on the actor's events survive the second set-up, unlike the watchers of the ailment
  // value: this count grows by one, while newHeard stays as it was.
  const std::size_t addedBefore = added.size();
  ASSERT_TRUE(Add(S::Sleep));
  EXPECT_EQ(status->statusAilments(), S::Sleep);
  EXPECT_EQ(added.size(), addedBefore + 1);
  EXPECT_EQ(newHeard, (std::vector<S>{S::None, S::Stun}));
}

TEST_F(StatusAilmentsTest, HasStatusAilmentMatchesSingleAilmentsOnly) {
  EXPECT_FALSE(status->HasStatusAilment(S::None));
  ASSERT_TRUE(Add(S::Poison));
  ASSERT_TRUE(Add(S::Stun));
  EXPECT_TRUE(status->HasStatusAilment(S::Poison));
  // None gives false while nothing is held and true once Poison and Stun are, so it must not be
  // used to ask whether the actor is free of ailments. A combination gives false even when both of
  // its parts are held.
  EXPECT_TRUE(status->HasStatusAilment(S::None));
  EXPECT_FALSE(status->HasStatusAilment(S::Poison | S::Stun));
  EXPECT_FALSE(status->HasStatusAilment(S::Sleep));
}

TEST_F(StatusAilmentsTest, TheAilmentThatForbidsActingIsTakenInBitOrder) {
  EXPECT_EQ(status->GetActionImpossibilityStatus(), S::None);
  ASSERT_TRUE(Add(S::Brake));
  EXPECT_EQ(status->GetActionImpossibilityStatus(), S::Brake);
  // Each ailment added here outranks the one before it, although it came later: Sleep replaces
  // Brake, and Stun replaces Sleep. Poison has the lowest bit of all but does not forbid acting,
  // so Stun remains the answer.
  ASSERT_TRUE(Add(S::Sleep));
  EXPECT_EQ(status->GetActionImpossibilityStatus(), S::Sleep);
  ASSERT_TRUE(Add(S::Stun));
  EXPECT_EQ(status->GetActionImpossibilityStatus(), S::Stun);
  ASSERT_TRUE(Add(S::Poison));
  EXPECT_EQ(status->GetActionImpossibilityStatus(), S::Stun);
}

TEST_F(StatusAilmentsTest, OlderOfTwoFollowsTheOrderList) {
  // With neither ailment held, the first argument is returned. Once both are held the argument
  // order no longer counts, and Poison wins because it was added first.
  EXPECT_EQ(status->GetOlderStatusAilments(S::Seal, S::Poison), S::Seal);
  ASSERT_TRUE(Add(S::Poison));
  ASSERT_TRUE(Add(S::Seal));
  EXPECT_EQ(status->GetOlderStatusAilments(S::Seal, S::Poison), S::Poison);
}

TEST_F(StatusAilmentsTest, TheAssetTakesTheLimitsOfTheFirstEffectThatAddsIt) {
  ASSERT_TRUE(Add(S::Blindness));
  // Adding the ailment has already loaded the asset with the effect's limits of 1 and 9, so the
  // 100 and 200 asked for here have no influence.
  StatusAilment* asset = StatusAilment::GetStatusAilment(S::Blindness, 100.0f, 200.0f);
  ASSERT_NE(asset, nullptr);
  for (const auto& record : asset->effects()) {
    EXPECT_EQ(record["effect"]["valueLowerLimit"].get<float>(), 1.0f);
    EXPECT_EQ(record["effect"]["valueUpperLimit"].get<float>(), 9.0f);
  }
}

// The index is the position of the single set bit: 1 gives 0, 2 gives 1, and DamageTaken, 1 << 17,
// gives 17. A combination of two ailments has no name, and the result is an empty string.
TEST(StatusAilmentAssetTest, IndexIsTheBitNumber) {
  EXPECT_EQ(StatusAilment::GetStatusAilmentIndex(S::Poison), 0);
  EXPECT_EQ(StatusAilment::GetStatusAilmentIndex(S::Stun), 1);
  EXPECT_EQ(StatusAilment::GetStatusAilmentIndex(S::DamageTaken), 17);
  EXPECT_EQ(StatusAilment::MemberName(S::DebuffAndBadStatusAilmentsDisable), "DebuffAndBadStatusAilmentsDisable");
  EXPECT_EQ(StatusAilment::MemberName(S::Poison | S::Stun), "");
}

// Needs the engine for loading assets, but no actors.
class StatusAilmentAssetFixture : public engine::testing::EngineTest {};

TEST_F(StatusAilmentAssetFixture, EveryAilmentHasItsBuiltInAssetOfItsOwnType) {
  // Walks the single bits from 0 to 17, DamageTaken being the last. An ailment added above it
  // would need its own asset and a higher bound here.
  for (int bit = 0; bit <= 17; ++bit) {
    const auto type = static_cast<S>(1 << bit);
    StatusAilment* asset = StatusAilment::GetStatusAilment(type, 0.0f, 0.0f);
    ASSERT_NE(asset, nullptr) << StatusAilment::MemberName(type);
    EXPECT_EQ(asset->type(), type);
    EXPECT_FALSE(asset->effects().empty());
  }
}

TEST_F(StatusAilmentAssetFixture, TheFirstLoadWritesTheLimitsAndLaterOnesAreIgnored) {
  StatusAilment* first = StatusAilment::GetStatusAilment(S::Poison, 5.0f, 50.0f);
  ASSERT_NE(first, nullptr);
  // Returns the very same object, still carrying 5 and 50. The limits belong to the shared asset
  // and not to the request, so the test relies on its own first call being the one that loads
  // Poison.
  StatusAilment* again = StatusAilment::GetStatusAilment(S::Poison, 1.0f, 2.0f);
  EXPECT_EQ(again, first);
  for (const auto& record : again->effects()) {
    EXPECT_EQ(record["effect"]["valueLowerLimit"].get<float>(), 5.0f);
    EXPECT_EQ(record["effect"]["valueUpperLimit"].get<float>(), 50.0f);
  }
}

class MissingAilmentAssetTest : public StatusAilmentsTest {};

TEST_F(MissingAilmentAssetTest, AMissingAssetRefusesTheAilmentBeforeAnyBitIsSet) {
  // Puts a resource folder without ailment assets in place before the first request, so that
  // looking up Seal fails.
  battletest::ResourceFolder folder("status_ailment_missing");
  // Clears earlier messages, so the error found below was logged by this lookup.
  engine::Debug::ClearMessages();
  EXPECT_EQ(StatusAilment::GetStatusAilment(S::Seal, 0.0f, 0.0f), nullptr);
  EXPECT_TRUE(engine::Debug::HasMessage(engine::LogType::Error, "無効な状態異常: Seal"));
  // The asset is needed before anything is recorded, so a failed load leaves no bit, no action and
  // no count behind.
  EXPECT_FALSE(Add(S::Seal));
  EXPECT_EQ(status->statusAilments(), S::None);
  EXPECT_TRUE(actions.empty());
  EXPECT_TRUE(status->statusAilmentsCount.empty());
  // The hate bits need no asset.
  EXPECT_TRUE(Add(S::HateDown));
}

}  // namespace
}  // namespace Battle::testing
