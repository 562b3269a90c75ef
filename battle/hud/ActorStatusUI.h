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

class ActorDetailStatusUI : public ActorStatusUI {};
class CharacterDetailStatusUI : public ActorDetailStatusUI {};
class EnemyDetailStatusUI : public ActorDetailStatusUI {};

class ActorSimpleStatusUI : public ActorStatusUI, public engine::IPointerClickHandler {
 public:
  // The side's detailed panel, which a tap on this panel binds.
  engine::Ref<ActorDetailStatusUI> actorDetailStatusUI;

  void OnPointerClick(engine::PointerEventData&) override { OnClickEvent(); }

  static void DescribeFields(auto& f) {
    ActorStatusUI::DescribeFields(f);
    f.Field("actorDetailStatusUI", &ActorSimpleStatusUI::actorDetailStatusUI);
  }

 protected:
  virtual void OnClickEvent() = 0;
  virtual void OnDeadFinish() = 0;
};

class CharacterSimpleStatusUI : public ActorSimpleStatusUI {
 protected:
  // A tap selects the character.
  void OnClickEvent() override;
  void OnDeadFinish() override {}
};

class EnemySimpleStatusUI : public ActorSimpleStatusUI {
 protected:
  // A tap shows the enemy in the detailed panel.
  void OnClickEvent() override;
  void OnDeadFinish() override {}
};

}  // namespace Battle::Hud
