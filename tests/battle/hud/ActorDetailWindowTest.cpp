/*
 * Checks the window that lists an actor's status alterations, from its header down to the label of
 * each row. The window is wired by hand from bare scene objects, registered as a template with
 * WindowManager and fetched back once it has started. Most tests then fill it directly through
 * ResetUI and read the texts, colours and active flags it leaves behind. The last one goes the
 * whole way instead: events on the actor reach a status panel, and a long press on that panel
 * opens the window.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ServiceSlot.h"
#include "app/text/GameTextManager.h"
#include "battle/actors/ActorEvents.h"
#include "battle/hud/ActorDetailWindow.h"
#include "battle/hud/ActorStatusUI.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/WindowManager.h"
#include "battle/skill/SkillEffectSchedule.h"
#include "engine/SceneObject.h"
#include "engine/ui/PointerEventData.h"
#include "tests/app/TextTestSupport.h"
#include "tests/battle/actors/ActorFixture.h"

namespace Battle::Hud {
namespace {

using engine::SceneObject;

// Keeps the names of played sounds in order; the other services do nothing, as no test here looks
// at them.
class SoundLog : public IHudServices {
 public:
  void PlaySE(const std::string& name) override { sounds.push_back(name); }
  void SetTargetLinesVisible(bool) override {}
  void OpenDocument(const std::string&, const std::string&, const std::string&) override {}
  std::vector<std::string> sounds;
};

engine::Text* AddText(engine::Transform* parent, const std::string& name) {
  auto* rect = engine::RectTransform::Create(name);
  rect->SetParent(parent, false);
  return rect->GetSceneObject()->AddComponent<engine::Text>();
}

// The detail window built in code under a window registry, with no text tables: every label
// reads as its own key.
class ActorDetailWindowTest : public Battle::testing::ActorFixture {
 protected:
  void SetUp() override {
    ActorFixture::SetUp();
    sounds = std::make_shared<SoundLog>();
    app::ServiceSlot<IHudServices>::Set(sounds);
    auto* registry = SceneObject::Create("Windows")->AddComponent<WindowManager>();
    // The template has to be in the list before Initialize runs, and the window can be fetched
    // only after that.
    registry->windowTemplates.emplace_back(MakeWindowTemplate());
    WindowManager::Initialize();
    Step(2);  // the window starts
    window = WindowManager::GetWindow<ActorDetailWindow>();
    // A fatal failure in SetUp keeps the test body from running, so the tests can use window
    // without checking it.
    ASSERT_NE(window, nullptr);
    // One actor for each side, which the header's mark tells apart by colour.
    hero = Make(Data(ActorType::Player, "hero"));
    foe = Make(Data(ActorType::Zako, "foe"));
  }
  void TearDown() override {
    // The slot is global and would otherwise hand this log on to later tests.
    app::ServiceSlot<IHudServices>::Set(nullptr);
    ActorFixture::TearDown();
  }

  static SceneObject* MakeWindowTemplate() {
    auto* root = engine::RectTransform::Create("ActorDetailWindow");
    auto* w = root->GetSceneObject()->AddComponent<ActorDetailWindow>();
    w->nameText = AddText(root, "Name");
    w->levelText = AddText(root, "Level");
    w->healthText = AddText(root, "Health");
    auto* markRect = engine::RectTransform::Create("Mark");
    markRect->SetParent(root, false);
    w->mark = markRect->GetSceneObject()->AddComponent<engine::Image>();
    auto* viewRect = engine::RectTransform::Create("View");
    viewRect->SetParent(root, false);
    auto* view = viewRect->GetSceneObject()->AddComponent<StatusAlterationView>();
    auto* content = engine::RectTransform::Create("Content");
    content->SetParent(viewRect, false);
    // Nothing here assigns the view's uiCollider, which TouchArea reads; the view has to pick the
    // component up by itself.
    content->GetSceneObject()->AddComponent<BaseSystem::UI::UICollider>();
    view->content = content;
    auto* rowRect = engine::RectTransform::Create("Row");
    rowRect->SetParent(viewRect, false);
    // The row is only a pattern for the view's own items, so it is switched off and must not show
    // as an entry.
    rowRect->GetSceneObject()->SetActive(false);
    auto* row = rowRect->GetSceneObject()->AddComponent<StatusAlterationViewItem>();
    row->statusName = AddText(rowRect, "StatusName");
    row->description = AddText(rowRect, "Description");
    row->restTurn = AddText(rowRect, "RestTurn");
    row->icon = rowRect->GetSceneObject()->AddComponent<engine::Image>();
    view->statusTemplate = row;
    w->statusAlterationView = view;
    return root->GetSceneObject();
  }

  // The entries are all alike and carry no schedule, so they have no turns remaining: the label
  // tests see 0 filled in.
  std::vector<StatusAlterationInfo> Rows(size_t count) {
    std::vector<StatusAlterationInfo> list;
    for (size_t i = 0; i < count; ++i) list.emplace_back(hero, nullptr, StatusType::Buff, 1, nullptr, nullptr);
    return list;
  }
  // The view keeps its items and switches off those it does not need, so the size of viewItems
  // says nothing about what is shown. Each active flag adds 0 or 1.
  int ActiveRows() const {
    int active = 0;
    for (const auto& row : window->statusAlterationView->viewItems()) active += row->GetSceneObject()->ActiveSelf();
    return active;
  }
  float ContentHeight() const { return window->statusAlterationView->content->SizeDelta().y; }
  bool TouchArea() const { return window->statusAlterationView->uiCollider->Enabled(); }

  std::shared_ptr<SoundLog> sounds;
  ActorDetailWindow* window = nullptr;
  Actor* hero = nullptr;
  Actor* foe = nullptr;
};

// The view holds 50 items whatever it is given, and entries beyond that are dropped: 60 entries
// show 50 rows.
TEST_F(ActorDetailWindowTest, TheListSizesItsContentAndTakesTouchesOnlyPastFiveRows) {
  ASSERT_EQ(window->statusAlterationView->viewItems().size(), 50U);
  struct Case {
    size_t entries;
    int rows;
    float height;
    bool touch;
  };
  // Each row takes 71.5 in height: 5 rows make 357.5, 6 make 429 and 50 make 3575. Touches start
  // at the sixth row.
  const Case cases[] = {{0, 0, 0.0F, false}, {5, 5, 357.5F, false}, {6, 6, 429.0F, true}, {60, 50, 3575.0F, true}};
  for (const Case& c : cases) {
    window->ResetUI(hero, Rows(c.entries));
    EXPECT_EQ(ActiveRows(), c.rows) << c.entries;
    EXPECT_FLOAT_EQ(ContentHeight(), c.height) << c.entries;
    EXPECT_EQ(TouchArea(), c.touch) << c.entries;
    // The health text stands in for the list, so it is visible only when there are no entries.
    EXPECT_EQ(window->healthText->GetSceneObject()->ActiveSelf(), c.entries == 0) << c.entries;
  }
}

// A key is made of the kind and a three-digit number, as buff 12 gives buff_name_012. A debuff
// uses the number of the parameter it lowers. Every case lands in the same first row, so each
// ResetUI must also replace the labels of the case before.
TEST_F(ActorDetailWindowTest, RowsNameTheirLabelsByKindAndNumber) {
  struct Case {
    StatusType type;
    int32_t id;
    std::string name;
    std::string description;
  };
  const Case cases[] = {
      {StatusType::StatusAilments, static_cast<int32_t>(StatusAilments::Poison), "status_ailments_name_000",
       "status_ailments_description_000"},
      // Ailments by bit index: the flag 2 is bit 1.
      {StatusType::StatusAilments, static_cast<int32_t>(StatusAilments::Stun), "status_ailments_name_001",
       "status_ailments_description_001"},
      {StatusType::Buff, 12, "buff_name_012", "buff_description_012"},
      {StatusType::Debuff, static_cast<int32_t>(ActorParameterType::Attack), "debuff_name_001", "debuff_description_001"},
  };
  for (const Case& c : cases) {
    window->ResetUI(hero, {StatusAlterationInfo(hero, nullptr, c.type, c.id, nullptr, nullptr)});
    StatusAlterationViewItem* row = window->statusAlterationView->viewItems()[0].Get();
    EXPECT_EQ(row->statusName->GetText(), c.name);
    EXPECT_EQ(row->description->GetText(), c.description);
  }
}

TEST_F(ActorDetailWindowTest, TheHeaderShowsTheActorAndItsSide) {
  window->ResetUI(hero, {});
  EXPECT_EQ(window->nameText->GetText(), "hero");
  // Without tables the level label is its key, directly followed by the number.
  EXPECT_EQ(window->levelText->GetText(), "s_lvd" + std::to_string(hero->Level()));
  EXPECT_EQ(window->healthText->GetText(), "b_not_status_ailment");
  EXPECT_EQ(window->mark->GetColor(), engine::Color(0, 1, 0, 1));
  // The same window is filled again for the other side, so the mark has to turn from green to red
  // and not keep its first colour.
  window->ResetUI(foe, {});
  EXPECT_EQ(window->nameText->GetText(), "foe");
  EXPECT_EQ(window->mark->GetColor(), engine::Color(1, 0, 0, 1));
}

// The label as the text table holds it, and what the row should show for zero remaining turns.
struct RestTurnCase {
  std::string text;
  std::string shown;
};
class RestTurnLabelTest : public ActorDetailWindowTest, public ::testing::WithParamInterface<RestTurnCase> {};

// A downloaded label that does not suit its one argument is shown as it stands.
TEST_P(RestTurnLabelTest, RemainingTurnsFillTheLabelOrLeaveItUnfilled) {
  {
    // The table files are needed only during the load; the row reads its label after this block
    // from what the manager has kept.
    texttest::TempResources resources;
    resources.WriteTables({"b_rest_turn"}, {GetParam().text});
    app::GameTextManager::Instance()->LoadTextDataFromResources(app::GameTextManager::LanguageCode::ja);
  }
  // The window is filled after the table is loaded, since the label is put into the row here.
  window->ResetUI(hero, Rows(1));
  EXPECT_EQ(window->statusAlterationView->viewItems()[0]->restTurn->GetText(), GetParam().shown);
}

// The first label takes its argument. The second asks for an argument at index 1 when only index 0
// exists, and the third never closes its brace, so both come through unchanged.
INSTANTIATE_TEST_SUITE_P(Labels, RestTurnLabelTest,
                         ::testing::Values(RestTurnCase{"{0} turns left", "0 turns left"},
                                           RestTurnCase{"{1} turns left", "{1} turns left"},
                                           RestTurnCase{"{0 turns", "{0 turns"}));

// The panel is pressed twice, first without icons and then with two, so the second press must
// replace the empty list of the first.
TEST_F(ActorDetailWindowTest, ALongPressOpensTheWindowWithOneRowPerIcon) {
  auto* panel = SceneObject::Create("Hero")->AddComponent<CharacterSimpleStatusUI>();
  panel->statusParent = engine::RectTransform::Create("Icons");
  auto* iconObject = SceneObject::Create("IconTemplate");
  iconObject->AddComponent<engine::Image>();
  panel->statusIconTemplate = iconObject->AddComponent<StatusIcon>();
  panel->cursor = engine::RectTransform::Create("Cursor")->GetSceneObject();
  // The panel's parts are assigned before this call, and the events are raised after it, since the
  // panel learns of alterations through the hero's events.
  panel->Initialize(hero, 0);
  engine::PointerEventData data(nullptr);

  panel->OnPointerLongPress(data);  // no icons: the no-alteration text and an empty list
  EXPECT_TRUE(window->isOpen());
  EXPECT_TRUE(window->healthText->GetSceneObject()->ActiveSelf());
  EXPECT_EQ(ActiveRows(), 0);
  window->Close();

  auto schedule = std::make_shared<Skill::SkillEffectSchedule>();
  StatusAilmentEffectInfo ailment;
  ailment.status = StatusAilments::Stun;
  ailment.schedule = schedule;
  hero->events()->onAddStatusAilment().Invoke(ailment);
  ParameterEffectInfo debuff;
  // Only the address matters here, as something for the effect to point at.
  int tag = 0;
  debuff.parameter = ActorParameterType::Attack;
  debuff.effectType = ParameterEffectType::Debuff;
  debuff.effect = &tag;
  // The debuff gets a bare pointer, so the local shared_ptr has to stay alive until the rows have
  // been checked.
  debuff.schedule = schedule.get();
  hero->events()->onAddParameterEffect().Invoke(debuff);
  panel->OnPointerLongPress(data);
  EXPECT_FALSE(window->healthText->GetSceneObject()->ActiveSelf());
  // Rows follow the order in which the alterations were added: the ailment, then the debuff.
  ASSERT_EQ(ActiveRows(), 2);
  const auto& rows = window->statusAlterationView->viewItems();
  EXPECT_EQ(rows[0]->target().statusType, StatusType::StatusAilments);
  // The row keeps the ailment's flag value; the bit index is used only for the label key.
  EXPECT_EQ(rows[0]->target().statusId, static_cast<int32_t>(StatusAilments::Stun));
  EXPECT_EQ(rows[1]->target().statusType, StatusType::Debuff);
  EXPECT_EQ(rows[1]->target().schedule, schedule.get());
  EXPECT_EQ(rows[1]->statusName->GetText(), "debuff_name_001");
  // Stops the test before front() is called on an empty vector, which would be undefined.
  ASSERT_FALSE(sounds->sounds.empty());
  EXPECT_EQ(sounds->sounds.front(), "SE_BTL_MENU");
}

}  // namespace
}  // namespace Battle::Hud
