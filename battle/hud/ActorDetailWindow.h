#pragma once
// The window a long press on a status panel opens: the actor's portrait, kinds, name and level
// and one row per status alteration the panel shows.
#include <cstdint>
#include <string>
#include <vector>

#include "battle/hud/ActorIcon.h"
#include "battle/hud/BattleUI.h"
#include "battle/hud/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UICollider.h"

namespace Battle::Hud {

enum class StatusType : int32_t { Buff = 0, Debuff = 1, StatusAilments = 2 };

struct StatusAlterationInfo {
  StatusAlterationInfo() = default;
  StatusAlterationInfo(Actor* actor, engine::Sprite* sprite, StatusType statusType, int32_t statusId, const void* effect,
                       const void* schedule)
      : actor(actor), sprite(sprite), statusType(statusType), statusId(statusId), effect(effect), schedule(schedule) {}
  engine::Ref<Actor> actor;
  engine::Ref<engine::Sprite> sprite;
  StatusType statusType = StatusType::Buff;
  // The parameter number of a buff or debuff, the flag value of an ailment.
  int32_t statusId = 0;
  const void* effect = nullptr;
  const void* schedule = nullptr;
};

class StatusAlterationViewItem : public BattleUI<StatusAlterationInfo> {
 public:
  using BattleUI<StatusAlterationInfo>::Initialize;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Text> statusName;
  engine::Ref<engine::Text> description;
  engine::Ref<engine::Text> restTurn;

  // The label keys of the row's name and description, e.g. "status_ailments_name_000".
  static std::string NameKey(const StatusAlterationInfo& info);
  static std::string DescriptionKey(const StatusAlterationInfo& info);

  static void DescribeFields(auto& f) {
    f.Field("icon", &StatusAlterationViewItem::icon);
    f.Field("statusName", &StatusAlterationViewItem::statusName);
    f.Field("description", &StatusAlterationViewItem::description);
    f.Field("restTurn", &StatusAlterationViewItem::restTurn);
  }

 protected:
  void Initialize() override;
};

class StatusAlterationView : public BattleUI<std::vector<StatusAlterationInfo>> {
 public:
  using BattleUI<std::vector<StatusAlterationInfo>>::Initialize;
  static constexpr int32_t DisplayViewItemMaxCount = 50;
  static constexpr int32_t FirstViewItemCount = 5;
  static constexpr float ViewItemHeight = 60.0F;
  static constexpr float ViewSpan = 11.5F;

  engine::Ref<StatusAlterationViewItem> statusTemplate;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<BaseSystem::UI::UICollider> uiCollider;

  // Makes the rows once; every opening reuses them.
  void InitializeViewItem();
  const std::vector<engine::Ref<StatusAlterationViewItem>>& viewItems() const { return viewItems_; }

  static void DescribeFields(auto& f) {
    f.Field("statusTemplate", &StatusAlterationView::statusTemplate);
    f.Field("content", &StatusAlterationView::content);
  }

 protected:
  void Initialize() override;

 private:
  std::vector<engine::Ref<StatusAlterationViewItem>> viewItems_;
};

class ActorDetailWindow : public Window {
 public:
  engine::Ref<ActorIcon> icon;
  engine::Ref<engine::Image> attackTypeIcon;
  engine::Ref<engine::Image> elementTypeIcon;
  engine::Ref<engine::Image> mark;
  engine::Ref<engine::Text> nameText;
  engine::Ref<engine::Text> levelText;
  engine::Ref<engine::Text> healthText;
  engine::Ref<StatusAlterationView> statusAlterationView;

  void Initialize() override;
  void Open(Actor* actor, const std::vector<StatusAlterationInfo>& statusInfoList);
  // Refills the window from scratch for `actor`.
  void ResetUI(Actor* actor, const std::vector<StatusAlterationInfo>& statusInfoList);
  using Window::Open;

  static void DescribeFields(auto& f) {
    Window::DescribeFields(f);
    f.Field("icon", &ActorDetailWindow::icon);
    f.Field("attackTypeIcon", &ActorDetailWindow::attackTypeIcon);
    f.Field("elementTypeIcon", &ActorDetailWindow::elementTypeIcon);
    f.Field("mark", &ActorDetailWindow::mark);
    f.Field("nameText", &ActorDetailWindow::nameText);
    f.Field("levelText", &ActorDetailWindow::levelText);
    f.Field("healthText", &ActorDetailWindow::healthText);
    f.Field("statusAlterationView", &ActorDetailWindow::statusAlterationView);
  }

 protected:
  void OnOpen() override;
  void OnClose() override;
};

// The label's text, or the label itself without a text manager.
std::string HudLabel(std::string_view label);
// The label's text filled with indexed arguments; left unfilled when it does not suit them.
std::string HudFormattedLabel(std::string_view label, int32_t value);
// The weapon-kind and element sprites of the common sheets; the sheets give their first entry
// for a kind they do not have.
engine::Sprite* AttackTypeSprite(const Actor& actor);
engine::Sprite* ElementTypeSprite(const Actor& actor);

}  // namespace Battle::Hud
