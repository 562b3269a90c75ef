/*
 * Drives small lobby widgets on a test canvas and compares their sprites, texts, sizes and active
 * flags with worked values: digits, page dots, an experience bar, the emergency strip, tabs and a
 * passive skill badge. Widgets that need a template or the common canvas get them through service
 * slots, which the base fixture fills with one fake lobby and empties again after each test. That
 * fake counts template requests, which is how the tests see whether a widget made something or
 * left it alone. Timed behaviour is reached by stepping frames, so a check depends on the steps
 * taken before it. The badge test fills one more slot with its own icons and has to clear it
 * itself.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/ICommonCanvas.h"
#include "app/ILobbyServices.h"
#include "app/ServiceSlot.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"
#include "ui/CarouselDotPageCounter.h"
#include "ui/EmergencyMessage.h"
#include "ui/EmergencyMessageService.h"
#include "net/services/NetServices.h"
#include "ui/ExpBar.h"
#include "ui/NumericalText.h"
#include "ui/OutlineBurst.h"
#include "ui/QoTypeSelector.h"
#include "ui/ToggleSwitch.h"
#include "ui/IWeaponPassiveSkillIcons.h"
#include "ui/WeaponPassiveSkillIcon.h"

namespace {

using engine::RectTransform;
using engine::SceneObject;

// Templates by name and the common canvas, as the lobby shell gives them.
class FakeLobby : public app::ILobbyServices, public app::ICommonCanvas {
 public:
  // Set by a test that needs templates; while it is empty, each request is answered with null.
  std::function<SceneObject*(const std::string&, engine::Transform*)> make;
  engine::Ref<SceneObject> canvas;
  int made = 0;
  bool IsLoadingShown() const override { return false; }
  SceneObject* InstantiateTemplate(const std::string& name, engine::Transform* parent) override {
    // Counted before the hook runs, so a request that ends in null counts too. A count of 0
    // therefore means that nothing was asked for at all.
    ++made;
    return make ? make(name, parent) : nullptr;
  }
  engine::Transform* OverlayCanvas() override { return nullptr; }
  engine::Behaviour* RoutineHost() override { return nullptr; }
  SceneObject* commonCanvasObject() override { return canvas.Get(); }
};

class SmallWidgetsTest : public engine::testing::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    canvas = MakeCanvas("Canvas");
    lobby = std::make_shared<FakeLobby>();
    // The canvas has to exist before the lobby is put into the slots, since commonCanvasObject
    // hands out this reference.
    lobby->canvas = canvas->GetSceneObject();
    app::ServiceSlot<app::ILobbyServices>::Set(lobby);
    // Both slots hold the same object. This pointer shares the lobby's ownership count and points
    // at its ICommonCanvas base.
    app::ServiceSlot<app::ICommonCanvas>::Set(std::shared_ptr<app::ICommonCanvas>(lobby, lobby.get()));
  }
  // The slots are static and outlive the fixture, so without clearing them the next test would
  // find this test's lobby. They are emptied before the base fixture ends.
  void TearDown() override {
    app::ServiceSlot<app::ILobbyServices>::Clear();
    app::ServiceSlot<app::ICommonCanvas>::Clear();
    UiTest::TearDown();
  }
  engine::Canvas* canvas = nullptr;
  std::shared_ptr<FakeLobby> lobby;
};

TEST_F(SmallWidgetsTest, DigitsAreSizedByTheirCountAndReused) {
  auto* number = RectTransform::Create("Number", canvas->GetTransform())->GetSceneObject()->AddComponent<ui::NumericalText>();
  // Each sprite sits in its own allocation, so the addresses given to numberSprites stay valid
  // while this vector grows. The index in the list is the digit it draws.
  std::vector<std::unique_ptr<engine::Sprite>> digits;
  for (int d = 0; d < 10; ++d) {
    digits.push_back(std::make_unique<engine::Sprite>(std::to_string(d), 68, 80));
    number->numberSprites.emplace_back(digits.back().get());
  }
  auto* rect = dynamic_cast<RectTransform*>(number->GetTransform());
  number->SetText(123456789);
  // Nine digits of 68 units each: 9 * 68 = 612 wide, at the height of one digit sprite.
  EXPECT_EQ(rect->SizeDelta(), engine::Vector2(612, 80));
  ASSERT_EQ(number->numbers.size(), 9u);
  // Slot 0 is the leading digit and slot 8 the last one, so 123456789 puts the sprite of 1 first
  // and the sprite of 9 at the end.
  EXPECT_EQ(number->numbers[0]->GetSprite(), digits[1].get());
  EXPECT_EQ(number->numbers[8]->GetSprite(), digits[9].get());
  EXPECT_EQ(number->numbers[3]->GetSceneObject()->Name(), "number[3]");

  number->SetText(2147483647);  // all ten digits of the largest value
  EXPECT_EQ(rect->SizeDelta(), engine::Vector2(680, 80));
  // A negative number must change nothing: both the value and the width of 680 are still those of
  // the call before.
  number->SetText(-5);  // refused
  EXPECT_EQ(number->value, 2147483647);
  EXPECT_EQ(rect->SizeDelta(), engine::Vector2(680, 80));

  // 123 needs three slots and 7 only one. The width shrinks to 1 * 68, but the ten slots made for
  // the largest value stay in the list; the ones not needed are switched off and wait for a longer
  // number.
  number->SetText(123);
  number->SetText(7);
  EXPECT_EQ(rect->SizeDelta(), engine::Vector2(68, 80));
  EXPECT_EQ(number->numbers.size(), 10u);
  EXPECT_TRUE(number->numbers[0]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(number->numbers[1]->GetSceneObject()->ActiveSelf());
  EXPECT_FALSE(number->numbers[2]->GetSceneObject()->ActiveSelf());
}

class PageDotsTest : public SmallWidgetsTest {
 protected:
  void SetUp() override {
    SmallWidgetsTest::SetUp();
    // The template has no parent and is inactive, so it is not itself one of the dots on the
    // canvas.
    dotTemplate = RectTransform::Create("Dot")->GetSceneObject();
    dotTemplate->AddComponent<engine::Image>();
    dotTemplate->SetActive(false);
    dots = RectTransform::Create("Dots", canvas->GetTransform())->GetSceneObject()->AddComponent<ui::CarouselDotPageCounter>();
    dots->dotObject = dotTemplate;
    dots->off = &offSprite;
    dots->on = &onSprite;
  }
  // The list also keeps dots that are switched off, so its size can be larger than the number of
  // pages shown. After a change from 5 pages to 3, entry 3 is still there but is not counted here.
  int ActiveDots() const {
    int n = 0;
    for (const auto& dot : dots->blankPageIconList) n += dot->GetSceneObject()->ActiveSelf() ? 1 : 0;
    return n;
  }
  SceneObject* dotTemplate = nullptr;
  ui::CarouselDotPageCounter* dots = nullptr;
  engine::Sprite offSprite{"off", 12, 12};
  engine::Sprite onSprite{"on", 16, 16};
};

TEST_F(PageDotsTest, ThePageCountGivesTheDotsAndTheOnDotSitsOverTheCurrentPage) {
  // Page indexes start at 0: with five pages and page 2, the on dot hangs under the third blank
  // dot. Its place is checked through its parent, not through coordinates.
  dots->SetPage(5, 2);
  ASSERT_EQ(dots->blankPageIconList.size(), 5u);
  EXPECT_EQ(ActiveDots(), 5);
  EXPECT_EQ(dots->blankPageIconList[0]->GetSprite(), &offSprite);
  ASSERT_TRUE(dots->currentPageIcon);
  EXPECT_EQ(dots->currentPageIcon->GetSprite(), &onSprite);
  EXPECT_EQ(dots->currentPageIcon->GetTransform()->Parent(), dots->blankPageIconList[2]->GetTransform());

  dots->OnChangeItem(4, nullptr);
  EXPECT_EQ(dots->currentPageIcon->GetTransform()->Parent(), dots->blankPageIconList[4]->GetTransform());
  // Five dots have the indexes 0 to 4, so 9 is ignored and the on dot stays under dot 4.
  dots->OnChangeItem(9, nullptr);  // no such page
  EXPECT_EQ(dots->currentPageIcon->GetTransform()->Parent(), dots->blankPageIconList[4]->GetTransform());

  // Fewer pages switch the surplus dots off without removing them. Going up to 6 afterwards must
  // end with exactly six dots, so the hidden ones are used again before a new one is added.
  dots->SetMaxPageCount(3);
  EXPECT_EQ(ActiveDots(), 3);
  EXPECT_FALSE(dots->blankPageIconList[3]->GetSceneObject()->ActiveSelf());
  dots->SetMaxPageCount(6);
  EXPECT_EQ(dots->blankPageIconList.size(), 6u);
  EXPECT_EQ(ActiveDots(), 6);

  // With no pages the whole counter object is switched off, not just its dots.
  dots->SetPage(0, 0);
  EXPECT_FALSE(dots->GetSceneObject()->ActiveSelf());
}

// Answers the bar's questions with fixed numbers, given in the order experience, level, level
// limit, rest to the next level. Nothing is computed, so a case may combine values freely.
class Entry : public QoUI::IExpBarContent {
 public:
  Entry(int32_t exp, int32_t level, int32_t limit, int32_t rest) : exp_(exp), level_(level), limit_(limit), rest_(rest) {}
  int32_t exp() const override { return exp_; }
  int32_t level() const override { return level_; }
  int32_t levelLimit() const override { return limit_; }
  int32_t CalcExpForLevelUp() const override { return rest_; }

 private:
  int32_t exp_, level_, limit_, rest_;
};

TEST_F(SmallWidgetsTest, TheExperienceBarShowsTheRestToTheNextLevel) {
  SceneObject* object = RectTransform::Create("Exp", canvas->GetTransform())->GetSceneObject();
  auto* bar = RectTransform::Create("Bar", object->GetTransform())->GetSceneObject()->AddComponent<BaseSystem::UI::DoubleBar>();
  auto* text = RectTransform::Create("Rest", object->GetTransform())->GetSceneObject()->AddComponent<engine::Text>();
  auto* exp = object->AddComponent<QoUI::ExpBar>();
  exp->_EXP_BAR = bar;
  exp->_EXP_VALUE = text;

  // Below the limit the maximum is the experience plus the rest: 40 + 60 = 100. At level 10 of 10
  // the 500 is not used; the bar reads 100 of 100 and the new value is 0. With neither experience
  // nor rest the maximum is 0 as well, which the bar has to accept.
  struct Case {
    Entry entry;
    int32_t now, next, max;
    const char* rest;
  } cases[] = {
      {{40, 3, 10, 60}, 40, 40, 100, "60"},
      {{500, 10, 10, 0}, 100, 0, 100, "0"},  // at the limit: a full bar
      {{0, 1, 10, 0}, 0, 0, 0, "0"},         // nothing to gain: maximum 0
  };
  for (const Case& c : cases) {
    exp->SetParams(std::make_shared<Entry>(c.entry));
    EXPECT_EQ(exp->nowExp(), c.now);
    EXPECT_EQ(exp->newExp(), c.next);
    EXPECT_EQ(exp->maxExp(), c.max);
    EXPECT_EQ(text->GetText(), c.rest);
  }
  // The loop ended on the case with maximum 0, so the first case is set again before looking at
  // what reaches the DoubleBar itself.
  exp->SetParams(std::make_shared<Entry>(40, 3, 10, 60));
  EXPECT_EQ(bar->maxValue(), 100);
  EXPECT_EQ(bar->nowValue(), 40);
  EXPECT_TRUE(bar->wholeNumbers());
}

class EmergencyStripTest : public SmallWidgetsTest {
 protected:
  void SetUp() override {
    SmallWidgetsTest::SetUp();
    // Stands in for the strip's template: a panel image, a child label and the message component
    // with both fields wired before it is returned. Any other template name gets null, so a
    // request under a wrong name leaves no strip.
    lobby->make = [this](const std::string& name, engine::Transform* parent) -> SceneObject* {
      if (name != "EmergencyAnnounce") return nullptr;
      SceneObject* strip = RectTransform::Create("EmergencyAnnounce", parent)->GetSceneObject();
      auto* panel = strip->AddComponent<engine::Image>();
      auto* label = RectTransform::Create("Text", strip->GetTransform())->GetSceneObject()->AddComponent<engine::Text>();
      auto* message = strip->AddComponent<QoUI::EmergencyMessage>();
      message->_PANEL = panel;
      message->_TEXT = label;
      // Points at the label of the strip made last, so a test may read it only while that strip
      // exists.
      text = label;
      return strip;
    };
    // A child that is on the canvas before the strip. Without it the strip would be child 0
    // anyway, and the test could not tell that it is placed first.
    RectTransform::Create("Other", canvas->GetTransform());
  }
  engine::Text* text = nullptr;
};

// Time is counted in steps of 0.25 s. After the first step, 21 steps add 5.25 s, which passes the
// five seconds of one message; 20 steps would land exactly on the border.
TEST_F(EmergencyStripTest, MessagesShowFiveSecondsEachAndAgainAfterFiveMinutes) {
  QoUI::EmergencyMessage::Create(std::vector<std::string>{"first", "second"});
  ASSERT_TRUE(QoUI::EmergencyMessage::IsExist());
  EXPECT_EQ(canvas->GetTransform()->GetChild(0)->GetSceneObject()->Name(), "EmergencyAnnounce");
  Step(1, 0.25F);
  EXPECT_EQ(text->GetText(), "first");
  EXPECT_TRUE(text->Enabled());
  Step(21, 0.25F);  // past five seconds
  EXPECT_EQ(text->GetText(), "second");
  Step(21, 0.25F);
  EXPECT_FALSE(text->Enabled());
  // The count of 1 shows that no second strip is made, and the label still being off shows that
  // the first message is not started over.
  QoUI::EmergencyMessage::Create(std::vector<std::string>{"first", "second"});  // same list: the cycle goes on
  EXPECT_EQ(lobby->made, 1);
  EXPECT_FALSE(text->Enabled());
  // So far 1 + 21 + 21 = 43 steps, or 10.75 s, have passed. Another 1160 steps add 290 s, which
  // gives 300.75 s.
  Step(4 * 290, 0.25F);  // just past 300 s since the cycle began
  EXPECT_TRUE(text->Enabled());
  EXPECT_EQ(text->GetText(), "first");
}

TEST_F(EmergencyStripTest, AnAbsentOrEmptyListRemovesTheStrip) {
  QoUI::EmergencyMessage::Create(std::vector<std::string>{"notice"});
  // With a strip in place an empty list takes it away. The check comes after a step, so that the
  // removal has had a frame to take effect.
  QoUI::EmergencyMessage::Create(std::vector<std::string>{});
  Step();
  EXPECT_FALSE(QoUI::EmergencyMessage::IsExist());
  QoUI::EmergencyMessage::Create(std::vector<std::string>{});  // no strip yet: one is made, disabled
  ASSERT_TRUE(QoUI::EmergencyMessage::IsExist());
  EXPECT_FALSE(QoUI::EmergencyMessage::Instance()->Enabled());
  // No list at all removes the strip even when its component is disabled, so the state left by the
  // empty list does not block this call.
  QoUI::EmergencyMessage::Create(std::nullopt);
  Step();
  EXPECT_FALSE(QoUI::EmergencyMessage::IsExist());
}

// The network layer's emergency-message banner is this strip, once the start-up installed it.
TEST_F(EmergencyStripTest, TheServersBannerShowsAndRemovesTheStrip) {
  using Ostrel::Network::Services::NetServices;
  // Installing comes first: the banner is then fetched through NetServices, and the calls below go
  // through that interface instead of EmergencyMessage itself.
  QoUI::EmergencyMessageService::Install();
  auto* banner = NetServices::EmergencyMessage();
  ASSERT_NE(banner, nullptr);
  EXPECT_FALSE(banner->IsExist());
  banner->Create({"maintenance at noon"});
  ASSERT_TRUE(banner->IsExist());
  Step(1, 0.25F);
  EXPECT_EQ(text->GetText(), "maintenance at noon");
  banner->Destroy();
  Step();
  EXPECT_FALSE(banner->IsExist());
}

TEST_F(SmallWidgetsTest, TabSelectionSetsLooksSwitchesAndHighlights) {
  auto* row = RectTransform::Create("Tabs", canvas->GetTransform());
  auto* selector = row->GetSceneObject()->AddComponent<QoUI::QoTypeSelector>();
  std::vector<BaseSystem::UI::ToggleSwitch*> switches;
  std::vector<BaseSystem::UI::OutlineBurst*> outlines;
  for (int i = 0; i < 3; ++i) {
    RectTransform* tab = RectTransform::Create("Tab" + std::to_string(i), row);
    tab->GetSceneObject()->AddComponent<engine::Image>();
    auto* sw = tab->GetSceneObject()->AddComponent<BaseSystem::UI::ToggleSwitch>();
    // Grouping is turned on for each switch before the selector touches it, as the tabs act as one
    // group in which the selector picks the current one.
    sw->SetIsGrouping(true);
    switches.push_back(sw);
    auto* label = RectTransform::Create("Label", tab)->GetSceneObject()->AddComponent<engine::Text>();
    outlines.push_back(label->GetSceneObject()->AddComponent<BaseSystem::UI::OutlineBurst>());
  }
  // Answers only the highlight's template, so made counts highlights and nothing else in this
  // test.
  lobby->make = [](const std::string& name, engine::Transform* parent) -> SceneObject* {
    return name == "MirrorImage" ? RectTransform::Create("Mirror", parent)->GetSceneObject() : nullptr;
  };

  // The second argument decides about the highlight: with true the tab is selected and no template
  // is asked for, with false the call for tab 1 below makes one.
  selector->UpdateTabButtonState(2, true);
  EXPECT_TRUE(switches[2]->isOn());
  EXPECT_EQ(switches[2]->ID(), 2);
  EXPECT_EQ(lobby->made, 0);  // no highlight
  EXPECT_EQ(selector->selectedButton, 2);
  EXPECT_FALSE(outlines[0]->effectParam.empty());  // "TabOff"

  selector->UpdateTabButtonState(1, false);
  EXPECT_EQ(lobby->made, 1);
  engine::Transform* tab1 = row->GetChild(1);
  // The label and the highlight make two children; once the highlight has run out, only the label
  // is left.
  ASSERT_EQ(tab1->ChildCount(), 2);
  Step(40);  // the highlight ends after half a second
  EXPECT_EQ(tab1->ChildCount(), 1);

  // Only the highlight depends on the tab being active. The selection still moves to 0.
  row->GetChild(0)->GetSceneObject()->SetActive(false);
  selector->UpdateTabButtonState(0, false);
  EXPECT_EQ(lobby->made, 1);  // an inactive tab gets no highlight
  EXPECT_EQ(selector->selectedButton, 0);

  // A disabled selector ignores the toggle event, so the selection stays at 0 although tab 2
  // reports being on.
  selector->SetIsEnable(false);
  selector->OnChangeToggle(2, true);
  EXPECT_EQ(selector->selectedButton, 0);
}

}  // namespace

namespace {

// Gives the same condition and amount sprite for every id, and a target sprite for parameter 4
// only. Other targets get null, which is the case in which the badge has to hide that mark.
class FakeIcons : public ui::IWeaponPassiveSkillIcons {
 public:
  engine::Sprite condition{"condition", 8, 8};
  engine::Sprite amount{"amount", 8, 8};
  engine::Sprite attackUp{"attack_up", 8, 8};
  engine::Sprite* GetWeaponPassiveSkillIcon(int32_t) override { return &condition; }
  engine::Sprite* GetWeaponPassiveSkillEffectTargetIcon(int32_t target, int32_t) override {
    return target == 4 ? &attackUp : nullptr;
  }
  engine::Sprite* EffectAmountIcon(int32_t) override { return &amount; }
};

TEST_F(SmallWidgetsTest, ThePassiveBadgeShowsItsMarksAndHidesAMissingTarget) {
  auto icons = std::make_shared<FakeIcons>();
  app::ServiceSlot<ui::IWeaponPassiveSkillIcons>::Set(icons);
  SceneObject* object = RectTransform::Create("Badge", canvas->GetTransform())->GetSceneObject();
  auto* badge = object->AddComponent<ui::WeaponPassiveSkillIcon>();
  auto image = [&](const char* name) {
    return RectTransform::Create(name, object->GetTransform())->GetSceneObject()->AddComponent<engine::Image>();
  };
  badge->baseIcon = image("Base");
  badge->effectAmount = image("Amount");
  badge->effectTarget = image("Target");

  // The target with an icon comes first, so the cases 0 and 13 have to hide a mark that was
  // showing before, not merely leave it hidden.
  struct Case {
    int32_t target;
    bool targetShown;
  } cases[] = {{4, true}, {0, false}, {13, false}};
  for (const Case& c : cases) {
    Master::mst_weapon_passive_skills skill;
    skill.effect_target_parameter_id = c.target;
    badge->SetParam(skill);
    EXPECT_TRUE(badge->isExist);
    EXPECT_EQ(badge->baseIcon->GetSprite(), &icons->condition);
    EXPECT_EQ(badge->effectAmount->GetSprite(), &icons->amount);
    EXPECT_EQ(badge->effectTarget->GetSceneObject()->ActiveSelf(), c.targetShown) << c.target;
  }
  // Here the skill is looked up through a weapon id. When that finds nothing the whole badge is
  // switched off, unlike a missing target, which hides one mark.
  badge->SetParam(999, 1, Master::mst_weapons::WeaponPassiveSkillSlot::Slot_1);  // no such weapon
  EXPECT_FALSE(badge->isExist);
  EXPECT_FALSE(object->ActiveSelf());
  // The fixture's TearDown clears the lobby's two slots only, so this one is emptied here;
  // otherwise the icons would be found by later tests.
  app::ServiceSlot<ui::IWeaponPassiveSkillIcons>::Clear();
}

}  // namespace
