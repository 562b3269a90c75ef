#pragma once
// Touch selection of one actor among at most three candidates, one icon each.
#include <cstdint>
#include <functional>
#include <vector>

#include "battle/hud/ActorIcon.h"
#include "battle/hud/BattleSinkButton.h"
#include "battle/hud/IActorSelector.h"
#include "battle/hud/Window.h"
#include "engine/Event.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"

namespace Battle::Hud {

class TargetIcon : public ActorUI {
 public:
  using ActorUI::Initialize;
  using ActorCallback = std::function<void(Actor*)>;

  engine::Ref<ActorIcon> icon;
  engine::Ref<BattleSinkButton> button;
  engine::Ref<engine::SceneObject> maskFrame;
  engine::Ref<engine::SceneObject> selectedFrame;
  engine::Ref<engine::SceneObject> iconBGAdd;
  engine::Ref<engine::SceneObject> iconBG;
  ActorCallback onSelect;
  ActorCallback onCancelSelect;

  bool selected() const { return _selected; }
  void SetSelected(bool value);
  bool interactable() const;
  void SetInteractable(bool value);
  // Whether a touch may choose the actor at all; a refused touch only plays the cancel sound.
  virtual bool selectable() const { return true; }
  void OnClickEvent();

  static void DescribeFields(auto& f) {
    f.Field("icon", &TargetIcon::icon);
    f.Field("button", &TargetIcon::button);
    f.Field("maskFrame", &TargetIcon::maskFrame);
    f.Field("selectedFrame", &TargetIcon::selectedFrame);
    f.Field("iconBGAdd", &TargetIcon::iconBGAdd);
    f.Field("iconBG", &TargetIcon::iconBG);
  }

 protected:
  void Initialize() override;

 private:
  bool _selected = false;
};

class TargetSelectWindow : public Window, public IActorSelector {
 public:
  using ActorsCallback = std::function<void(const std::vector<Actor*>&)>;
  static constexpr int32_t IconMaxCount = 3;

  engine::Ref<TargetIcon> targetIcon;
  engine::Ref<engine::Text> selectText;

  const std::vector<engine::Ref<TargetIcon>>& targetIcons() const { return targetIcons_; }
  // Raised on every close, after a choice too; other parts add and remove their handlers.
  engine::Event<>& onSelectCancel() { return onSelectCancel_; }
  void SetOnSelectCancel(engine::Event<> action) { onSelectCancel_ = std::move(action); }

  void Initialize() override;
  // One actor is chosen whatever the count.
  void Select(const std::vector<Actor*>& candidates, int32_t count, ActorsCallback onSelect) override;
  void OnSelectTarget(Actor* actor);

  static void DescribeFields(auto& f) {
    Window::DescribeFields(f);
    f.Field("targetIcon", &TargetSelectWindow::targetIcon);
    f.Field("selectText", &TargetSelectWindow::selectText);
  }

 protected:
  void OnOpen() override;
  void OnClose() override;

 private:
  void Initialize(const std::vector<Actor*>& candidates);

  ActorsCallback onSelect_;
  engine::Event<> onSelectCancel_;
  std::vector<engine::Ref<TargetIcon>> targetIcons_;
};

}  // namespace Battle::Hud
