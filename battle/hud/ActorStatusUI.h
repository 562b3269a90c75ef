#pragma once
// The actor status panels as the HUD frame drives them: the simple panel of each actor and the
// detailed panel shared by one side. The panels' contents (gauges, icons, portraits) fill in
// through their own set-up.
#include <map>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ParameterEffectInfo.h"
#include "battle/actors/StatusAilmentEffectInfo.h"
#include "battle/hud/BattleUI.h"
#include "battle/hud/ChargeGauge.h"
#include "battle/hud/HpGauge.h"
#include "battle/hud/StatusIcon.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace Battle::Hud {

using ActorUI = BattleUI<Actor*>;

enum class StatusIconType : int32_t { StatusAilment = 0, ParameterEffect = 1 };

// One icon a panel shows, in the order the icons were made.
struct StatusIconInfo {
  engine::Ref<engine::Sprite> sprite;
  StatusIconType type = StatusIconType::StatusAilment;
  int32_t value = 0;  // the ailment flag or the parameter number
  const void* effect = nullptr;
  const void* schedule = nullptr;
  bool buff = false;
};

class ActorStatusUI : public ActorUI {
 public:
  using ActorUI::Initialize;
  engine::Ref<engine::RectTransform> statusParent;
  engine::Ref<StatusIcon> statusIconTemplate;
  engine::Ref<engine::Image> attackElementIcon;
  engine::Ref<engine::Image> elementIcon;
  engine::Ref<HpGauge> hpGauge;

  // True: the command display (the player chooses); false: the action display.
  virtual void DisplayBattleMode(bool isBattleMode);
  bool battleMode() const { return battleMode_; }

  void OnAddStatusAilment(const StatusAilmentEffectInfo& info);
  void OnRemoveStatusAilment(const StatusAilmentEffectInfo& info);
  void OnAddParameterEffect(const ParameterEffectInfo& info);
  void OnRemoveParameterEffect(const ParameterEffectInfo& info);

  // One icon per schedule and kind: a schedule that already has one keeps it.
  void AddStatusIcon(const void* effect, StatusAilments ailment, const void* schedule);
  void AddStatusIcon(ActorParameterType parameter, bool buff, const void* effect, const void* schedule);
  void RemoveStatusIcon(const void* effect, const void* schedule);
  void RemoveParameterIcon(const void* effect, const void* schedule);
  // Shows the icons of `other`, in its order.
  void CopyStatusIcons(const ActorStatusUI& other);

  const std::vector<StatusIconInfo>& statusIcons() const { return statusIcons_; }

  static void DescribeFields(auto& f) {
    f.Field("statusParent", &ActorStatusUI::statusParent);
    f.Field("statusIconTemplate", &ActorStatusUI::statusIconTemplate);
    f.Field("attackElementIcon", &ActorStatusUI::attackElementIcon);
    f.Field("elementIcon", &ActorStatusUI::elementIcon);
    f.Field("hpGauge", &ActorStatusUI::hpGauge);
  }

 protected:
  // Runs at every binding: the listeners move to the new target and the icons start empty.
  void Initialize() override;
  void OnDestroy() override { Detach(); }

 private:
  void Detach();

  bool battleMode_ = false;
  engine::Ref<Actor> preTarget;
  std::map<const void*, engine::Ref<StatusIcon>> statusAilmentIcons;
  std::map<const void*, engine::Ref<StatusIcon>> parameterIcons;
  std::vector<StatusIconInfo> statusIcons_;
};

class ActorDetailStatusUI : public ActorStatusUI {
 public:
  // Rebinds the panel to `actor`.
  // Named apart from the element hook of the same signature, which binding itself calls.
  void ChangeDetailTarget(Actor* actor) { Initialize(actor, -1); }
};
class CharacterDetailStatusUI : public ActorDetailStatusUI {};
class EnemyDetailStatusUI : public ActorDetailStatusUI {};

class ActorSimpleStatusUI : public ActorStatusUI, public engine::IPointerClickHandler {
 public:
  using ActorStatusUI::Initialize;
  static constexpr float IconOffsetY = 1.25F;

  engine::Ref<engine::Image> iconMask;
  engine::Ref<engine::SceneObject> cursor;
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Image> hitRect;
  // The side's detailed panel, which a selection of this panel binds.
  engine::Ref<ActorDetailStatusUI> actorDetailStatusUI;
  float statusParentOffsetY = 0;

  void OnPointerClick(engine::PointerEventData&) override { OnClickEvent(); }
  void DisplayBattleMode(bool isBattleMode) override;
  // Raised for every new selected character (character panels) or new target of it (enemy
  // panels): the panel shows whether it is the one chosen.
  void OnChangeTarget(Actor* actor);
  float offsetY() const { return offsetY_; }

  static void DescribeFields(auto& f) {
    ActorStatusUI::DescribeFields(f);
    f.Field("iconMask", &ActorSimpleStatusUI::iconMask);
    f.Field("cursor", &ActorSimpleStatusUI::cursor);
    f.Field("root", &ActorSimpleStatusUI::root);
    f.Field("hitRect", &ActorSimpleStatusUI::hitRect);
    f.Field("actorDetailStatusUI", &ActorSimpleStatusUI::actorDetailStatusUI);
    f.Field("statusParentOffsetY", &ActorSimpleStatusUI::statusParentOffsetY);
  }

 protected:
  void Initialize() override;
  void OnDestroy() override;
  // Plays the select sound when the tap changes the choice.
  static void OnClickEvent(bool changeTarget);
  virtual void OnClickEvent() = 0;
  virtual void OnDeadFinish() = 0;
  virtual bool IsSelected() const = 0;
  void Select(bool selected);

 private:
  engine::Ref<Actor> deadTarget;
  float offsetY_ = 0;
  float statusParentFirstPosY = 0;
};

class CharacterSimpleStatusUI : public ActorSimpleStatusUI {
 public:
  using ActorSimpleStatusUI::Initialize;

 protected:
  void Initialize() override;
  void OnDestroy() override;
  // A tap selects the character.
  void OnClickEvent() override;
  void OnDeadFinish() override {}
  bool IsSelected() const override;

 private:
  platform::reactive::Subscription selection;
};

class EnemySimpleStatusUI : public ActorSimpleStatusUI {
 public:
  using ActorSimpleStatusUI::Initialize;
  engine::Ref<engine::Image> attackedNumber;
  engine::Ref<ChargeGauge> chargeGauge;

  // `actor` is the selected character's new target: it is numbered 0, the other living
  // enemies 1, 2 ... in HUD order.
  void UpdateAttakedNumber(Actor* actor);

  static void DescribeFields(auto& f) {
    ActorSimpleStatusUI::DescribeFields(f);
    f.Field("attackedNumber", &EnemySimpleStatusUI::attackedNumber);
    f.Field("chargeGauge", &EnemySimpleStatusUI::chargeGauge);
  }

 protected:
  void Initialize() override;
  void OnDestroy() override;
  // A tap makes every character target this enemy.
  void OnClickEvent() override;
  void OnDeadFinish() override;
  bool IsSelected() const override;

 private:
  void SetAttackedNumber(int32_t number);
  void DetachCharacters();
};

}  // namespace Battle::Hud
