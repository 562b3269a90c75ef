/*
 * Drives the battle HUD's link aid button, its pair selection window and the link support buttons
 * through taps and hand-raised turn events, then reads back what they show. Build prepares the
 * battle, the link support manager, three characters and the interface; it must run before any
 * widget is touched, either in the test body or in LinkAidWindowTest's SetUp. Tests change actors
 * through their status and state machine, and the turn events or window calls that follow carry
 * the change to the widgets. The last fixture adds master rows and numbered sprite sheets, so that
 * a mark can be checked by its sprite's name.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "battle/actors/ActorStateMachine.h"
#include "battle/actors/IActorBattleContext.h"
#include "battle/flow/BattleInfo.h"
#include "battle/hud/LinkWidgets.h"
#include "battle/resources/SkillAssets.h"
#include "battle/turn/ILinkSupportSkills.h"
#include "battle/turn/LinkSupportManager.h"
#include "data/master/MasterData.h"
#include "engine/ui/Sprite.h"
#include "ui/QoUICommonResources.h"
#include "tests/battle/hud/HudFixture.h"

namespace Battle::testing {
namespace {

using Hud::LinkAidButton;
using Hud::LinkAidSelectWindow;
using Hud::LinkAidTarget;
using Hud::LinkSupportButton;
using Hud::LinkSupportUIContainer;

class LinkWidgetsTest : public HudFixture {
 protected:
  // Three characters and `buddies` buddies, each link support costing 2 and charged from 0.
  void Build(int buddies) {
    // The battle needs a round to be set up with; one default round is enough, since these tests
    // raise the turn events themselves.
    auto info = std::make_shared<BattleInfo>();
    info->rounds.resize(1);
    std::vector<LinkSupportManager::LinkSupportAction> entries;
    // The battle info and the manager's entries are filled in the same pass, so index i means the
    // same buddy in both. The tests rely on this when they charge entry 0 and expect button 0 to
    // react.
    for (int i = 0; i < buddies; ++i) {
      BuddyInfo buddy;
      buddy.data.name = "buddy" + std::to_string(i);
      buddy.data.linkSupport.cost = 2;
      buddy.data.linkSupport.initialCost = 2;
      buddy.data.linkSupport.division = SkillDivision::AttackLinkSupport;
      info->buddies.push_back(buddy);
      LinkSupportManager::LinkSupportAction entry;
      entry.skillData = buddy.data.linkSupport;
      entries.push_back(entry);
    }
    // The interface is built last because it takes the three characters, and its buttons mirror
    // the buddies and the manager's charges prepared here.
    battleManager->StartRoutine(battleManager->Initialize(info));
    links = engine::SceneObject::Create("LinkSupports")->AddComponent<LinkSupportManager>();
    links->Initialize(entries);
    a = MakeCharacter("a");
    b = MakeCharacter("b");
    c = MakeCharacter("c");
    BuildInterface({a, b, c});
  }
  LinkAidButton& aid() { return *ui->turnUI->linkAid; }
  LinkSupportUIContainer& supports() { return *ui->turnUI->linkSupports; }
  // Only the state changes; HP stays as it was. A fallen character can therefore still hold 500
  // HP, as c does in the cases below, so being fallen is judged by state and not by HP.
  static void Kill(Actor* actor) { actor->stateMachine()->SetState(ActorState::Dead); }
  static void Revive(Actor* actor) { actor->stateMachine()->SetState(ActorState::Idle); }
  // Counts exact matches of the whole log entry. The log keeps growing during a test, so clear it
  // just before the step whose sounds are to be counted.
  int Sounds(const std::string& name) const {
    return static_cast<int>(std::count(hudServices->log.begin(), hudServices->log.end(), "se " + name));
  }

  // Build sets these four; they are null until it has run.
  LinkSupportManager* links = nullptr;
  Actor* a = nullptr;
  Actor* b = nullptr;
  Actor* c = nullptr;
};

// --- link aid --------------------------------------------------------------------------------

TEST_F(LinkWidgetsTest, LinkAidIsOnOnlyWithAFallenReceiverAndAnAbleUnconfusedDonor) {
  Build(0);
  // Ailments are given for a and b alone because c is the one who falls and so acts as the
  // receiver in these cases.
  struct Case {
    const char* what;
    int32_t hpA, hpB, hpC;
    bool deadC;
    StatusAilments ailmentA, ailmentB;
    bool enabled;
  };
  // The expected states run false, true, false, true, false, true, false, so from the second row
  // on each row flips the button and must raise the event once. Keep that alternation when adding
  // rows, or the change check below loses its worth. In the fourth row b is barred by 1 HP, but a
  // still has 500 and can give.
  const Case cases[] = {
      {"everyone alive above 1 HP", 500, 500, 500, false, StatusAilments::None, StatusAilments::None, false},
      {"one fallen, two donors", 500, 500, 500, true, StatusAilments::None, StatusAilments::None, true},
      {"one at 1 HP and nobody fallen", 500, 500, 1, false, StatusAilments::None, StatusAilments::None, false},
      {"one fallen, the only donor at 1 HP too", 500, 1, 500, true, StatusAilments::None, StatusAilments::None, true},
      {"one fallen, every donor confused", 500, 500, 500, true, StatusAilments::Confusion, StatusAilments::Confusion,
       false},
      {"one fallen, one donor not confused", 500, 500, 500, true, StatusAilments::Confusion, StatusAilments::None, true},
      {"one fallen, every donor stunned", 500, 500, 500, true, StatusAilments::Stun, StatusAilments::Stun, false},
  };
  std::vector<bool> raised;
  aid().onEnableLinkAid.Add(ListenerEvent<bool>::KeyOf(this, 1), [&](bool on) { raised.push_back(on); });
  // The starting state is read from the button itself, so the first row is compared with what
  // Build left: off before and off after, hence no event.
  bool last = aid().Interactable();
  EXPECT_FALSE(last);
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    a->status()->SetHp(k.hpA);
    b->status()->SetHp(k.hpB);
    c->status()->SetHp(k.hpC);
    // The state is set in both directions in each row, so a row doesn't inherit a fallen c from
    // the one before.
    if (k.deadC)
      Kill(c);
    else
      Revive(c);
    a->status()->SetStatusAilments(k.ailmentA);
    b->status()->SetStatusAilments(k.ailmentB);
    // Cleared after the status changes and right before the turn event, so what is recorded comes
    // from the button's check at the next turn.
    raised.clear();
    turns->onNextTurn().Invoke(2, false);
    EXPECT_EQ(aid().Interactable(), k.enabled);
    // The event reports changes, not states: going from off to on gives {true}, while staying off
    // gives an empty list.
    EXPECT_EQ(raised, k.enabled == last ? std::vector<bool>{} : std::vector<bool>{k.enabled});
    last = k.enabled;
  }
}

class LinkAidWindowTest : public LinkWidgetsTest {
 protected:
  // The window is looked up after Build because it belongs to the interface made there. A failed
  // assertion in SetUp makes gtest skip the test body, so the tests can use the pointer without
  // checking it.
  void SetUp() override {
    LinkWidgetsTest::SetUp();
    Build(0);
    window = Window<LinkAidSelectWindow>();
    ASSERT_NE(window, nullptr);
  }
  LinkAidTarget* Icon(Actor* actor) { return window->IconOf(actor); }
  LinkAidSelectWindow* window = nullptr;
};

TEST_F(LinkAidWindowTest, APairIsChosenFromOneLivingSenderAndOneFallenReceiver) {
  // This leaves one character for each situation: a can give, b lives but has too little HP, and c
  // has fallen. The next-turn event then lets the button take notice.
  b->status()->SetHp(1);
  Kill(c);
  turns->onNextTurn().Invoke(2, false);
  ASSERT_TRUE(aid().Interactable());
  Press(&aid());
  ASSERT_TRUE(window->isOpen());
  ASSERT_EQ(window->targetIcons.size(), 3u);
  EXPECT_FALSE(window->executable());

  // A living character at 1 HP carries the band and cannot be chosen.
  EXPECT_TRUE(Icon(b)->hpInsufficientBand->ActiveSelf());
  // The text names the character it belongs to, here b.
  EXPECT_EQ(Icon(b)->hpInsufficientText->GetText(), "b_hp_insufficient");
  EXPECT_FALSE(Icon(a)->hpInsufficientBand->ActiveSelf());
  // c shows no band although it cannot give either: the band marks living characters short of HP,
  // and a fallen one is a possible receiver.
  EXPECT_FALSE(Icon(c)->hpInsufficientBand->ActiveSelf());
  hudServices->log.clear();
  Icon(b)->OnClickEvent();
  // A refused tap leaves the sender role empty and answers with the cancel sound, once.
  EXPECT_EQ(window->sender(), nullptr);
  EXPECT_EQ(Sounds("SE_BTL_CANCEL"), 1);

  // The receiver is tapped first on purpose: the icon's state decides the role, not the order of
  // the taps. OK needs both roles, so it stays off until a is chosen as well.
  Icon(c)->OnClickEvent();
  EXPECT_EQ(window->receiver(), c);
  EXPECT_FALSE(window->executable());
  Icon(a)->OnClickEvent();
  EXPECT_EQ(window->sender(), a);
  EXPECT_TRUE(Icon(a)->arrow->ActiveSelf());
  EXPECT_TRUE(window->executable());

  // A second tap deselects: the role empties and OK goes off.
  Icon(a)->OnClickEvent();
  EXPECT_EQ(window->sender(), nullptr);
  EXPECT_FALSE(Icon(a)->arrow->ActiveSelf());
  EXPECT_FALSE(window->executable());
}

TEST_F(LinkAidWindowTest, ASecondLivingChoiceReplacesTheSender) {
  Kill(c);
  Press(&aid());
  ASSERT_TRUE(window->isOpen());
  Icon(a)->OnClickEvent();
  // Both a and b are alive, so both compete for the one sender role. The later tap wins, and the
  // earlier icon must lose its selection and its arrow along with the role.
  Icon(b)->OnClickEvent();
  EXPECT_EQ(window->sender(), b);
  EXPECT_FALSE(Icon(a)->selected());
  EXPECT_FALSE(Icon(a)->arrow->ActiveSelf());
  EXPECT_TRUE(Icon(b)->arrow->ActiveSelf());
  // c has fallen but wasn't tapped, so there is a sender without a receiver and OK stays off.
  EXPECT_FALSE(window->executable());
}

TEST_F(LinkAidWindowTest, DecidingPlaysTheAidAndGivesTheSenderItsTargetBack) {
  Actor* enemy = MakeEnemy("slime");
  // The sender gets an enemy target before the aid, so the check at the end can tell a target
  // given back from one left on the receiver or lost.
  a->SetTarget(enemy, true);
  Kill(c);
  Press(&aid());
  Icon(a)->OnClickEvent();
  Icon(c)->OnClickEvent();
  ASSERT_TRUE(window->executable());
  window->DecideAction(nullptr);
  // The button keeps the pair the window decided on, with the sender as invoker and the fallen
  // character as receiver.
  EXPECT_EQ(aid().linkAidInvoker.Get(), a);
  EXPECT_EQ(aid().linkAidReceiver.Get(), c);
  EXPECT_EQ(a->Target(), enemy);
  EXPECT_TRUE(ui->turnUI->isShow());  // without a presentation the aid ends at once
}

// --- link support ----------------------------------------------------------------------------

TEST_F(LinkWidgetsTest, ABattleWithoutBuddiesHidesTheTemplateButton) {
  Build(0);
  // The template exists even without buddies, but it is hidden and not counted: the list is empty
  // and Item(0) gives null instead of the template.
  EXPECT_FALSE(supports().linkSupportOrigin->GetSceneObject()->ActiveSelf());
  EXPECT_TRUE(supports().linkSupports.empty());
  EXPECT_EQ(supports().Item(0), nullptr);
}

TEST_F(LinkWidgetsTest, FiveBuddiesGiveTheTemplateAndFourNamedClones) {
  Build(5);
  ASSERT_EQ(supports().linkSupports.size(), 5u);
  // The first buddy uses the template itself, so five buddies need four clones. Clone numbers
  // start at 1 and match both the button's index and the buddy's place in the battle info.
  EXPECT_EQ(supports().Item(0), supports().linkSupportOrigin.Get());
  for (int i = 1; i < 5; ++i) {
    SCOPED_TRACE(i);
    LinkSupportButton* button = supports().Item(i);
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetSceneObject()->Name(), "LinkSupport" + std::to_string(i));
    EXPECT_EQ(button->index(), i);
    EXPECT_EQ(button->target().data.name, "buddy" + std::to_string(i));
  }
  // Indices just outside the range 0 to 4 give null on either side, so callers can probe a slot
  // without checking the count first.
  EXPECT_EQ(supports().Item(5), nullptr);
  EXPECT_EQ(supports().Item(-1), nullptr);
}

TEST_F(LinkWidgetsTest, ALinkSupportFollowsItsChargeAndAReservationLastsUntilATurnEnds) {
  Build(1);
  LinkSupportButton& button = *supports().Item(0);
  // With a cost of 2 and nothing charged, 2 - 0 = 2 turns remain.
  EXPECT_EQ(button.coolTimeText->GetText(), "<size=32>2</size> turn");
  EXPECT_FALSE(button.interactable());
  // No turn event is raised between the charge and the checks, so the button must follow the
  // manager's charge directly.
  links->FullChargeCp(0);
  EXPECT_TRUE(button.interactable());
  EXPECT_TRUE(button.available());

  // Switched on directly, which leaves the confirmation window out of this test. The second
  // argument of the end-of-turn event tells an instant turn from a normal one, and only the normal
  // one releases the reservation.
  button.SetIsOn(true);
  turns->onEndTurn().Invoke(3, true);  // an instant turn keeps it
  EXPECT_TRUE(button.isOn());
  turns->onEndTurn().Invoke(3, false);
  EXPECT_FALSE(button.isOn());
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

TEST_F(LinkWidgetsTest, ConfirmingALinkSupportReservesItForTheDividerLeader) {
  Build(1);
  ASSERT_NE(IActorBattleContext::Get(), nullptr);
  // The reservation is stored with the divider leader, so a leader must be named before the button
  // is tapped; the planner read below is a's for that reason.
  battleManager->SetDividerLeaderId(a->MemberId());
  links->FullChargeCp(0);
  LinkSupportButton& button = *supports().Item(0);
  auto* window = Window<Hud::BuddySkillConfirmWindow>();

  // A long press while taps already ask changes nothing.
  options->SetIsConfirmReserveSkill(true);
  // With confirmation switched on, a tap already opens the window, so the long press has nothing
  // to add and must leave it closed.
  button.onPressdEvent();
  EXPECT_FALSE(window->isOpen());

  button.onClickEvent();
  ASSERT_TRUE(window->isOpen());
  // Deciding here stands for pressing OK. The button goes on, and the leader's planner records the
  // reservation under the buddy's index, 0.
  window->DecideAction(nullptr);
  EXPECT_TRUE(button.isOn());
  auto* planner = a->GetSceneObject()->GetComponent<CharacterTurnAction>();
  EXPECT_TRUE(planner->LinkSupportReserved()[0]);
  // The whole list is compared, so a second target update for the same reservation would fail as
  // well as a missing one.
  EXPECT_EQ(services->linkTargetUpdates, std::vector<int32_t>{0});
  EXPECT_FALSE(button.iconFrameAdd->GetSceneObject()->ActiveSelf());
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

// Every recipe picks its target on the interface.
class TargetOnInterface : public ILinkSupportSkills {
 public:
  // No skill is needed: the test cancels before a target is chosen, and what matters is the answer
  // of SelectsTargetOnUI.
  std::shared_ptr<Skill::ISkill> Build(Actor*, const SkillAssets*) override { return nullptr; }
  bool UpdateTarget(Skill::ISkill&, Actor*) override { return false; }
  bool SelectsTargetOnUI(const SkillAssets&) override { return true; }
};

TEST_F(LinkWidgetsTest, CancellingAnInterfaceTargetDropsTheReservationOnce) {
  Build(1);
  auto* targets = Window<Hud::TargetSelectWindow>();
  ASSERT_NE(targets, nullptr);
  app::ServiceSlot<ILinkSupportSkills>::Set(std::make_shared<TargetOnInterface>());
  battleManager->SetDividerLeaderId(a->MemberId());
  links->FullChargeCp(0);
  LinkSupportButton& button = *supports().Item(0);
  // The assets are added to a copy of the button's buddy, which is then handed back to the button.
  // Build leaves them unset, and SelectsTargetOnUI takes them by reference, so the interface
  // question can't be asked without them.
  button.SetTarget([&] {
    BuddyInfo buddy = button.target();
    buddy.assets = std::make_shared<SkillAssets>();
    return buddy;
  }());

  button.onClickEvent();
  // Confirming reserves the skill first and then waits for a target, so the button is already on
  // when the cancel arrives.
  Window<Hud::BuddySkillConfirmWindow>()->DecideAction(nullptr);
  ASSERT_TRUE(button.isOn());
  targets->onSelectCancel().Invoke();
  EXPECT_FALSE(button.isOn());
  // Switched on again by hand to show that the first cancel also ended the listening. A listener
  // left behind would drop this unrelated reservation at the next cancel.
  button.SetIsOn(true);
  targets->onSelectCancel().Invoke();  // no longer listening
  EXPECT_TRUE(button.isOn());
}

}  // namespace
}  // namespace Battle::testing

namespace Battle::testing {
namespace {

// The icon's marks: an instant skill shows its category, a reserved one its buddy's attack type
// and element from the master row; the base follows the rarity.
class LinkSupportMarksTest : public LinkWidgetsTest {
 protected:
  void SetUp() override {
    LinkWidgetsTest::SetUp();
    common = engine::SceneObject::Create("CommonResources")->AddComponent<QoUI::QoUICommonResources>();
    auto person = std::make_shared<Master::Person>();
    auto skill = std::make_shared<Master::Skill>();
    // 7001: slash, fire; 7002: its skill row is of a kind without attack marks; 7003: no element.
    const struct {
      int32_t id, skillId, skillType, physics, element;
    } rows[] = {{7001, 1, 1, 1, 1}, {7002, 2, 2, 2, 2}, {7003, 3, 1, 3, -1}};
    // Each buddy row points to its skill row by id, and the attack marks depend on both: the buddy
    // gives attack type and element, the skill row's type decides whether they are shown at all.
    for (const auto& r : rows) {
      auto buddy = std::make_shared<Master::mst_buddies>();
      buddy->id = r.id;
      buddy->mst_buddy_skill_id = r.skillId;
      buddy->physics_element_type = r.physics;
      buddy->element_type = r.element;
      person->mst_buddies.push_back(buddy);
      auto row = std::make_shared<Master::mst_buddy_skills>();
      row->id = r.skillId;
      row->skill_type_id = r.skillType;
      skill->mst_buddy_skills.push_back(row);
    }
    Master::MasterData::SetPerson(person);
    Master::MasterData::SetSkill(skill);
    Master::MasterData::Reset();
  }
  // The master tables are static and outlive the fixture, so empty ones replace them here;
  // otherwise these rows would reach later tests.
  void TearDown() override {
    Master::MasterData::SetPerson(std::make_shared<Master::Person>());
    Master::MasterData::SetSkill(std::make_shared<Master::Skill>());
    Master::MasterData::Reset();
    LinkWidgetsTest::TearDown();
  }
  // The number in each name is its index, so Sheet("attack", 4) gives attack0 to attack3 and a
  // shown name tells which index was picked. The returned entries point to sprites owned by the
  // fixture and are valid as long as it lives; growth of the owning vector moves the pointers, not
  // the sprites.
  std::vector<QoUI::QoUICommonResources::Sprite> Sheet(const std::string& name, int count) {
    std::vector<QoUI::QoUICommonResources::Sprite> sheet;
    for (int i = 0; i < count; ++i) {
      sprites.push_back(std::make_unique<engine::Sprite>(name + std::to_string(i), 1, 1));
      sheet.emplace_back(sprites.back().get());
    }
    return sheet;
  }
  // What a mark shows: its sprite's name, or "-" when hidden.
  static std::string Shown(engine::Image* mark) {
    // Hidden is tested before the sprite, so "-" and "(none)" stay apart: a mark may be visible
    // and still have no picture.
    if (!mark->GetSceneObject()->ActiveSelf()) return "-";
    return mark->GetSprite() ? mark->GetSprite()->Name() : "(none)";
  }

  QoUI::QoUICommonResources* common = nullptr;
  std::vector<std::unique_ptr<engine::Sprite>> sprites;
};

TEST_F(LinkSupportMarksTest, EachMarkShowsOnlyWhereItsRuleSetsIt) {
  Build(1);
  // Our own sheets, after the frames in which the resources load the built-in ones.
  common->qoIconBases = Sheet("base", 6);
  common->attackTypeIcons = Sheet("attack", 4);
  common->elementIcons = Sheet("element", 5);
  LinkSupportButton& button = *supports().Item(0);
  struct Case {
    const char* what;
    int64_t id;
    SkillDivision division;
    bool passive;
    int32_t rarity;
    const char* attack;
    const char* element;
    const char* skill;
  };
  // Values index the sheets directly: buddy 7001 has attack type 1 and element 1, giving attack1
  // and element1. Buddy 7003 has attack type 3 and element -1, so attack3 shows and the element
  // mark hides. The six bases cover the rarities 1 to 5 used here.
  const Case cases[] = {
      {"reserved, slash and fire", 7001, SkillDivision::AttackLinkSupport, false, 3, "attack1", "element1", "-"},
      {"reserved, a skill kind without marks", 7002, SkillDivision::AssistLinkSupport, false, 4, "-", "-", "-"},
      {"reserved, crush and no element", 7003, SkillDivision::AttackLinkSupport, false, 2, "attack3", "-", "-"},
      {"reserved, passive", 7001, SkillDivision::AttackLinkSupport, true, 5, "-", "-", "-"},
      {"reserved, no master row", 9999, SkillDivision::AttackLinkSupport, false, 1, "-", "-", "-"},
      // The category sheet is not loaded here: the mark shows, without a picture.
      {"instant", 7001, SkillDivision::InstantLinkSupport, false, 3, "-", "-", "(none)"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    // The same button is bound again for each row, so marks must be switched off as well as on:
    // the second row has to hide what the first one showed. The four fields the rows vary are
    // overwritten each time.
    BuddyInfo buddy = button.target();
    buddy.data.id = k.id;
    buddy.data.linkSupport.division = k.division;
    buddy.data.isPassiveSkill = k.passive;
    buddy.data.rarity = k.rarity;
    button.Initialize(buddy, 0);
    EXPECT_EQ(Shown(button.attackTypeIcon.Get()), k.attack);
    EXPECT_EQ(Shown(button.elementTypeIcon.Get()), k.element);
    EXPECT_EQ(Shown(button.skillTypeIcon.Get()), k.skill);
    // The base is checked in each row, since it follows the rarity even where no mark is shown.
    EXPECT_EQ(button.iconBaseBG->GetSprite()->Name(), "base" + std::to_string(k.rarity));
  }
}

}  // namespace
}  // namespace Battle::testing
