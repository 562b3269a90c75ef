#pragma once
// The actor status panels as the HUD frame drives them: the simple panel of each actor and the
// detailed panel shared by one side. The panels' contents (gauges, icons, portraits) fill in
// through their own set-up.
#include <map>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/actors/ActorStatus.h"
#include "battle/actors/ParameterEffectInfo.h"
#include "battle/actors/StatusAilmentEffectInfo.h"
#include "battle/hud/ActorIcon.h"
#include "battle/hud/BattleUI.h"
#include "battle/hud/BurstSkillButton.h"
#include "battle/hud/ChargeGauge.h"
#include "battle/hud/HpGauge.h"
#include "battle/hud/SkillIcons.h"
#include "battle/hud/StatusIcon.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/input/IPointerLongPressHandler.h"

namespace Battle::Burst {
class BurstGauge;
}

namespace Battle::Hud {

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
  // Any element bound to the actor; panels without a burst gauge leave it empty.
  engine::Ref<ActorUI> burstGaugeUI;

  engine::Vector3 statusParentPosition() const;
  void SetStatusParentPosition(const engine::Vector3& position);
  bool burstGaugeActive() const;
  void SetBurstGaugeActive(bool active);
  engine::Vector3 burstGaugePosition() const;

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
    f.Field("burstGaugeUI", &ActorStatusUI::burstGaugeUI);
  }

 protected:
  // Runs at every binding: the listeners move to the new target and the icons start empty.
  void Initialize() override;
  void OnDestroy() override { Detach(); }
  void SetBattleMode(bool isBattleMode) { battleMode_ = isBattleMode; }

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
  using ActorStatusUI::Initialize;
  engine::Ref<engine::Text> textLevel;
  engine::Ref<engine::Text> textName;
  engine::Ref<engine::SceneObject> statusFrame;
  engine::Ref<engine::SceneObject> statusFrameImg;

  // Rebinds the panel to `actor`.
  // Named apart from the element hook of the same signature, which binding itself calls.
  void ChangeDetailTarget(Actor* actor) { Initialize(actor, -1); }
  // The frames follow the display; the element icons of a detail panel stay as they are.
  void DisplayBattleMode(bool isBattleMode) override;

  static void DescribeFields(auto& f) {
    ActorStatusUI::DescribeFields(f);
    f.Field("textLevel", &ActorDetailStatusUI::textLevel);
    f.Field("textName", &ActorDetailStatusUI::textName);
    f.Field("statusFrame", &ActorDetailStatusUI::statusFrame);
    f.Field("statusFrameImg", &ActorDetailStatusUI::statusFrameImg);
  }

 protected:
  void Initialize() override;
};

class CharacterDetailStatusUI : public ActorDetailStatusUI {
 public:
  using ActorDetailStatusUI::Initialize;
  engine::Ref<ActorSkills> actorSkills;
  engine::Ref<BurstSkillButton> burstSkillButton;

  static void DescribeFields(auto& f) {
    ActorDetailStatusUI::DescribeFields(f);
    f.Field("actorSkills", &CharacterDetailStatusUI::actorSkills);
    f.Field("burstSkillButton", &CharacterDetailStatusUI::burstSkillButton);
  }

 protected:
  void Initialize() override;
};

class EnemyDetailStatusUI : public ActorDetailStatusUI {
 public:
  using ActorDetailStatusUI::Initialize;
  // Placed only; its fill belongs to the charge gauge itself.
  engine::Ref<engine::Transform> chargeGauge;

  static void DescribeFields(auto& f) {
    ActorDetailStatusUI::DescribeFields(f);
    f.Field("chargeGauge", &EnemyDetailStatusUI::chargeGauge);
  }

 protected:
  void Initialize() override;
};

enum class IconBackType : int32_t { Normal = 0, Dead = 1, Burst = 2, Select = 3 };

class ActorSimpleStatusUI : public ActorStatusUI,
                            public engine::IPointerClickHandler,
                            public BaseSystem::CustomEvents::IPointerLongPressHandler {
 public:
  using ActorStatusUI::Initialize;
  static constexpr float IconOffsetY = 1.25F;
  static constexpr engine::Color InvisibleColor{1, 1, 1, 0};

  engine::Ref<engine::Image> iconMask;
  engine::Ref<engine::Image> iconBack;
  engine::Ref<engine::Image> iconFrame;
  engine::Ref<StatusActorIcon> actorIcon;
  engine::Ref<engine::Sprite> normalBack;
  engine::Ref<engine::Sprite> burstBack;
  engine::Ref<engine::Sprite> selectBack;
  engine::Ref<engine::Sprite> burstFrame;
  engine::Ref<engine::Sprite> selectFrame;
  engine::Ref<engine::SceneObject> cursor;
  engine::Ref<engine::Transform> root;
  engine::Ref<engine::Image> hitRect;
  // The side's detailed panel, which a selection of this panel binds.
  engine::Ref<ActorDetailStatusUI> actorDetailStatusUI;
  float statusParentOffsetY = 0;

  void OnPointerClick(engine::PointerEventData&) override { OnClickEvent(); }
  // Opens the actor detail window with one row per icon the panel shows.
  void OnPointerLongPress(engine::PointerEventData&) override { OpenDetailWindow(); }
  void OpenDetailWindow();
  void DisplayBattleMode(bool isBattleMode) override;
  // Raised for every new selected character (character panels) or new target of it (enemy
  // panels): the panel shows whether it is the one chosen.
  void OnChangeTarget(Actor* actor);
  float offsetY() const { return offsetY_; }

  bool isBurstMode() const { return isBurstMode_; }
  void SetIsBurstMode(bool value);
  void SetIsDead(bool value);
  void ChangeIconBack(IconBackType type);
  IconBackType iconBackType() const { return iconBackType_; }

  static void DescribeFields(auto& f) {
    ActorStatusUI::DescribeFields(f);
    f.Field("iconMask", &ActorSimpleStatusUI::iconMask);
    f.Field("iconBack", &ActorSimpleStatusUI::iconBack);
    f.Field("iconFrame", &ActorSimpleStatusUI::iconFrame);
    f.Field("actorIcon", &ActorSimpleStatusUI::actorIcon);
    f.Field("normalBack", &ActorSimpleStatusUI::normalBack);
    f.Field("burstBack", &ActorSimpleStatusUI::burstBack);
    f.Field("selectBack", &ActorSimpleStatusUI::selectBack);
    f.Field("burstFrame", &ActorSimpleStatusUI::burstFrame);
    f.Field("selectFrame", &ActorSimpleStatusUI::selectFrame);
    f.Field("cursor", &ActorSimpleStatusUI::cursor);
    f.Field("root", &ActorSimpleStatusUI::root);
    f.Field("hitRect", &ActorSimpleStatusUI::hitRect);
    f.Field("actorDetailStatusUI", &ActorSimpleStatusUI::actorDetailStatusUI);
    f.Field("statusParentOffsetY", &ActorSimpleStatusUI::statusParentOffsetY);
  }

 protected:
  void Initialize() override;
  void OnDestroy() override;
  // The burst (characters) or activation (enemies) state, read once per frame.
  void Update() override;
  // Plays the select sound when the tap changes the choice.
  static void OnClickEvent(bool changeTarget);
  virtual void OnClickEvent() = 0;
  virtual void OnDeadFinish() = 0;
  virtual bool IsSelected() const = 0;
  void Select(bool selected);

 private:
  bool ReadBurstMode();

  engine::Ref<Actor> deadTarget;
  float offsetY_ = 0;
  float statusParentFirstPosY = 0;
  bool isBurstMode_ = false;
  bool burstWatched_ = false;
  engine::Ref<ActorStatus> watchedStatus_;
  const IBurstGauge* gaugeSource_ = nullptr;
  const Burst::BurstGauge* gauge_ = nullptr;
  IconBackType iconBackType_ = IconBackType::Normal;
};

class CharacterSimpleStatusUI : public ActorSimpleStatusUI {
 public:
  using ActorSimpleStatusUI::Initialize;
  engine::Ref<ActorSimpleSkills> actorSimpleSkills;

  // Mirrors a reservation on small skill icon `index`.
  void SelectActorSkill(int32_t index, bool on);
  void OnReborn();
  // The small skill row shows only in the command display.
  void DisplayBattleMode(bool isBattleMode) override;

  static void DescribeFields(auto& f) {
    ActorSimpleStatusUI::DescribeFields(f);
    f.Field("actorSimpleSkills", &CharacterSimpleStatusUI::actorSimpleSkills);
  }

 protected:
  void Initialize() override;
  void OnDestroy() override;
  // A tap selects the character.
  void OnClickEvent() override;
  void OnDeadFinish() override;
  bool IsSelected() const override;

 private:
  void DetachReborn();
  platform::reactive::Subscription selection;
  engine::Ref<Actor> rebornTarget;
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
