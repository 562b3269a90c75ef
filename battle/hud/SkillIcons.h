/*
 * Keeps the on state, the interactable state and the overlays of the skill buttons in the battle
 * HUD. SkillUI wires its button to two replaceable handlers in Awake, and Initialize points them
 * at Tap and OpenConfirmWindow; derived classes supply the window and the voice. SkillIcon adds
 * the cool time, seal and passive overlays, and ActorSkillIcon ties such an icon to one character.
 * The small toggles hold no on flag of their own but read it from the engine toggle. Two row
 * classes own the lists of icons, and SkillIconCollector holds the overlay and frame sprites.
 */
#pragma once
// The skill buttons of the HUD: the large icons of the character detail panel (reserve, cancel,
// cool time, seal, glow) and the small toggles of each simple panel that mirror them, on the
// generic skill-button bases the burst and link-support buttons share.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/actors/Actor.h"
#include "battle/hud/BattleSinkButton.h"
#include "battle/hud/BattleUI.h"
#include "data/battle/SkillData.h"
#include "engine/RefList.h"
#include "engine/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "foundation/behaviours/SingletonBehaviour.h"
#include "platform/reactive/Subscription.h"

namespace Battle::Hud {

// Base of a button that is either on or off. A derived class must supply OpenConfirmWindow and
// OnClickPlayPersonVoice, and should hide its own parts in OnAwake: overriding Awake without
// calling this one would lose the button wiring.
template <class T>
class SkillUI : public BattleUI<T> {
 public:
  using BattleUI<T>::Initialize;
  engine::Ref<BattleSinkButton> button;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::SceneObject> selected;
  // This handler and the next are looked up at the moment the button fires, so they can be
  // replaced after Awake, and an empty one is skipped.
  std::function<void()> onClickEvent;
  std::function<void()> onPressdEvent;
  std::function<void(bool)> onValueChanged;
  std::function<void(bool)> onInteractableChanged;

  bool isOn() const { return isOn_; }
  void SetIsOn(bool value) {
    // Setting the value it already has calls nothing. The flag is stored before the callback, so a
    // handler that reads isOn sees the new value, and one that sets the same value again returns
    // here.
    if (value == isOn_) return;
    isOn_ = value;
    if (selected) selected->SetActive(value);
    if (onValueChanged) onValueChanged(value);
  }
  bool interactable() const { return button && button->Interactable(); }
  void SetInteractable(bool value) {
    if (button) button->SetInteractable(value);
    // Runs on each call, even when the value has not changed or there is no button, so a handler
    // must tolerate repeats.
    if (onInteractableChanged) onInteractableChanged(value);
  }
  void SetIconImage(engine::Sprite* sprite) {
    // A null sprite leaves the picture already shown.
    if (icon && sprite) icon->SetSprite(sprite);
  }
  // A completed tap: an icon that is off asks to reserve, one that is on cancels.
  void Tap() {
    // An off icon stays off here: the flag changes only through SetIsOn, so whoever accepts the
    // reservation has to call SetIsOn(true). An on icon is switched off at once, and
    // onValueChanged has run before the voice is asked for.
    if (!isOn_) {
      OpenConfirmWindow(false);
      return;
    }
    SetIsOn(false);
    OnClickPlayPersonVoice();
  }

  static void DescribeFields(auto& f) {
    f.Field("button", &SkillUI::button);
    f.Field("icon", &SkillUI::icon);
    f.Field("selected", &SkillUI::selected);
  }

 protected:
  void Awake() override {
    // Hidden directly, because the flag starts false and SetIsOn(false) would return before
    // touching the mark.
    if (selected) selected->SetActive(false);
    // Comes before the button check so that a derived icon hides its overlays even when it has no
    // button.
    OnAwake();
    if (!button) return;
    engine::Ref<SkillUI> self(this);
    // The tap is acted on when the button's animation is done, while the press goes through
    // onPressd. AddListener adds to what is there, but onPressd is assigned and replaces an
    // earlier handler. Both test self before using it.
    button->onAnimationDone().AddListener([self](engine::Object*) {
      if (self && self->onClickEvent) self->onClickEvent();
    });
    button->onPressd = [self] {
      if (self && self->onPressdEvent) self->onPressdEvent();
    };
  }
  void Initialize() override {
    engine::Ref<SkillUI> self(this);
    // Assigning rather than adding means a second Initialize does not stack handlers. It also
    // overwrites handlers set from outside, so a custom one has to be set after this call.
    onClickEvent = [self] {
      if (self) self->Tap();
    };
    onPressdEvent = [self] {
      if (self) self->OpenConfirmWindow(true);
    };
  }
  virtual void OnAwake() {}
  virtual void OpenConfirmWindow(bool buttonPressd) = 0;
  virtual void OnClickPlayPersonVoice() = 0;

 private:
  bool isOn_ = false;
};

template <class T>
class SkillIcon : public SkillUI<T> {
 public:
  engine::Ref<engine::SceneObject> passive;
  engine::Ref<engine::SceneObject> seal;
  engine::Ref<engine::Text> coolTimeText;
  engine::Ref<engine::SceneObject> coolTime;

  // Turns still needed: none below 1, else the count over the icon and no taps.
  void SetCoolTime(int32_t value) {
    // A value of 3 shows "3 turn", with the digit enlarged by the size tag, and blocks the button;
    // 0 or a negative value clears the text, hides the overlay and lets taps through. The seal
    // flag is not looked at, so a caller with another reason to block must apply it after this
    // call.
    if (value < 1) {
      if (coolTimeText) coolTimeText->SetText("");
      if (coolTime) coolTime->SetActive(false);
      // The base depends on T, so without this-> the compiler would not look for the name there.
      this->SetInteractable(true);
      return;
    }
    if (coolTimeText) coolTimeText->SetText("<size=32>" + std::to_string(value) + "</size> turn");
    if (coolTime) coolTime->SetActive(true);
    this->SetInteractable(false);
  }
  void SetVisibleCoolTime(bool visible) {
    // Leaves the text alone: the overlay shows whatever count SetCoolTime wrote last.
    if (coolTime) coolTime->SetActive(visible);
    this->SetInteractable(!visible);
  }
  bool isPassive() const { return isPassive_; }
  void SetIsPassive(bool value) {
    // The flag starts false and OnAwake hides the object, so the two agree from the start and only
    // a real change touches the scene. SetIsSeal follows the same rule.
    if (value == isPassive_) return;
    isPassive_ = value;
    if (passive) passive->SetActive(value);
  }
  bool isSeal() const { return isSeal_; }
  void SetIsSeal(bool value) {
    if (value == isSeal_) return;
    isSeal_ = value;
    if (seal) seal->SetActive(value);
  }
  void SetSealIconSprite(engine::Sprite* sprite) {
    // Passes a null sprite on to the image, where SetIconImage would ignore it.
    if (engine::Image* image = SealIcon()) image->SetSprite(sprite);
  }
  void SetCoolTimeIconSprite(engine::Sprite* sprite) {
    if (engine::Image* image = CoolTimeIcon()) image->SetSprite(sprite);
  }
  engine::Image* SealIcon() {
    // Looked up on first use and then cached. A failed lookup is not remembered, so the next call
    // tries again; the result is null while seal is unset or carries no Image. CoolTimeIcon works
    // the same way.
    if (!sealIcon_ && seal) sealIcon_ = seal->template GetComponent<engine::Image>();
    return sealIcon_.Get();
  }
  engine::Image* CoolTimeIcon() {
    if (!coolTimeIcon_ && coolTime) coolTimeIcon_ = coolTime->template GetComponent<engine::Image>();
    return coolTimeIcon_.Get();
  }

  static void DescribeFields(auto& f) {
    // DescribeFields is static, so nothing calls the base version by itself; without this line
    // button, icon and selected would go unreported.
    SkillUI<T>::DescribeFields(f);
    f.Field("passive", &SkillIcon::passive);
    f.Field("seal", &SkillIcon::seal);
    f.Field("coolTimeText", &SkillIcon::coolTimeText);
    f.Field("coolTime", &SkillIcon::coolTime);
  }

 protected:
  void OnAwake() override {
    if (passive) passive->SetActive(false);
    if (seal) seal->SetActive(false);
    if (coolTime) coolTime->SetActive(false);
    if (coolTimeText) coolTimeText->SetText("");
  }

 private:
  engine::Ref<engine::Image> sealIcon_;
  engine::Ref<engine::Image> coolTimeIcon_;
  bool isPassive_ = false;
  bool isSeal_ = false;
};

class ActorSkillIcon : public SkillIcon<Actor*> {
 public:
  using SkillIcon<Actor*>::Initialize;
  engine::Ref<engine::Image> addIcon;

  // Enabled, charged and the character alive.
  bool isAvailable() const;
  static bool IsTargetAllCategory(SkillCategory category);
  // The overlay shows the opposite of the flag: a disabled skill is a sealed one.
  void OnChangedSkillEnabled(bool enabled) { SetIsSeal(!enabled); }
  void OnReborn();
  void OnDead();
  // Drops the listeners this icon put on its character.
  void Unbind();
  // The target window closed without a choice: the reservation that asked for it goes.
  void CancelSelectSkillTarget();

  static void DescribeFields(auto& f) {
    // Passes the call up the chain, which reports the fields of SkillIcon and then those of
    // SkillUI before addIcon.
    SkillIcon<Actor*>::DescribeFields(f);
    f.Field("addIcon", &ActorSkillIcon::addIcon);
  }

 protected:
  void Initialize() override;
  // The listeners sit on the character, not on the icon, so they have to be taken off when the
  // icon goes.
  void OnDestroy() override { Unbind(); }
  void OpenConfirmWindow(bool buttonPressd) override;
  void OnClickPlayPersonVoice() override;

 private:
  bool Alive() const;
  void ShowGlow(bool shown);
  engine::Ref<Actor> bound_;
  platform::reactive::Subscription enabledSubscription_;
  uint64_t selectCancelToken_ = 0;
};

// The engine toggle is the only holder of the on and interactable states. With no toggle both read
// false and SetIsOn is dropped, while the dead state is a flag kept here.
class ActorSimpleSkillIcon : public foundation::CachedBehaviour {
 public:
  engine::Ref<engine::Toggle> toggle;
  engine::Ref<engine::Image> icon;
  engine::Ref<engine::Image> cannotable;
  engine::Ref<engine::SceneObject> deadIcon;

  bool isOn() const { return toggle && toggle->IsOn(); }
  void SetIsOn(bool value) {
    if (toggle) toggle->SetIsOn(value);
  }
  bool interactable() const { return toggle && toggle->Interactable(); }
  void SetInteractable(bool value);
  void SetIconImage(engine::Sprite* sprite) {
    if (icon && sprite) icon->SetSprite(sprite);
  }
  bool isDead() const { return isDead_; }
  void SetIsDead(bool value);

  static void DescribeFields(auto& f) {
    f.Field("toggle", &ActorSimpleSkillIcon::toggle);
    f.Field("icon", &ActorSimpleSkillIcon::icon);
    f.Field("cannotable", &ActorSimpleSkillIcon::cannotable);
    f.Field("deadIcon", &ActorSimpleSkillIcon::deadIcon);
  }

 protected:
  void Awake() override;

 private:
  bool isDead_ = false;
};

// The large row of the character detail panel: icon slot i shows ability i + 1.
class ActorSkills : public BattleUI<Actor*> {
 public:
  using BattleUI<Actor*>::Initialize;
  engine::RefList<ActorSkillIcon> abilitys;

  ActorSkillIcon* Item(int32_t index) const;
  void UpdateInteractable(int32_t abilityIndex, bool forceOff);
  void UpdateCoolTime(int32_t abilityIndex);
  void OnStartTurn(int32_t turn, bool instant);
  void OnEndTurn(int32_t turn, bool instant);
  void RemoveListeners();
  void OnDeadFinish();
  void OnReborn();

  static void DescribeFields(auto& f) { f.Field("abilitys", &ActorSkills::abilitys); }

 protected:
  void Initialize() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int32_t ActiveSlots() const;
  engine::Ref<Actor> bound_;
  std::vector<platform::reactive::Subscription> abilityDisposables;
};

// The small row of a character's simple panel, mirroring the reservations.
class ActorSimpleSkills : public BattleUI<Actor*> {
 public:
  using BattleUI<Actor*>::Initialize;
  engine::RefList<ActorSimpleSkillIcon> abilitys;
  // By skill category.
  engine::RefList<engine::Sprite> simpleIcons;

  ActorSimpleSkillIcon* Item(int32_t index) const;
  void SetIsDead(bool value);
  void UpdateInteractable(int32_t abilityIndex);
  void OnEndTurn(int32_t turn, bool instant);
  void VisibleIcons(bool visible);

  static void DescribeFields(auto& f) {
    f.Field("abilitys", &ActorSimpleSkills::abilitys);
    f.Field("simpleIcons", &ActorSimpleSkills::simpleIcons);
  }

 protected:
  void Initialize() override;
  void Start() override;
  void OnDestroy() override;

 private:
  int32_t ActiveSlots() const;
  std::vector<platform::reactive::Subscription> subscriptions_;
};

// The scene's store of the skill overlay sprites.
class SkillIconCollector : public foundation::SingletonBehaviour<SkillIconCollector> {
 public:
  // Instant skills have a second sprite for the case that all targets are hit; the reserve kind
  // has a single one, and the bady sprites make no such distinction.
  engine::Ref<engine::Sprite> skillSealInstant, skillSealInstantAll, skillSealReserve;
  engine::Ref<engine::Sprite> skillCoolTimeInstant, skillCoolTimeInstantAll, skillCoolTimeReserve;
  engine::Ref<engine::Sprite> badyIconMaskInstant, badyIconMaskReserve;
  engine::Ref<engine::Sprite> badyCoolTimeInstant, badyCoolTimeReserve;
  engine::RefList<engine::Sprite> badyInstantIconFrames, badyReserveIconFrames;

  engine::Sprite* GetSkillCoolTimeIcon(bool isInstant, bool targetAll) const;
  engine::Sprite* GetSkillSealIcon(bool isInstant, bool targetAll) const;
  engine::Sprite* GetBadyCoolTimeIcon(bool isInstant) const;
  engine::Sprite* GetBadyMaskIcon(bool isInstant) const;
  // Rarity 1 first; a rarity outside the list takes the nearest end.
  engine::Sprite* GetBadyIconFrame(bool isInstant, int32_t rarity) const;

  static void DescribeFields(auto& f) {
    f.Field("skillSealInstant", &SkillIconCollector::skillSealInstant);
    f.Field("skillSealInstantAll", &SkillIconCollector::skillSealInstantAll);
    f.Field("skillSealReserve", &SkillIconCollector::skillSealReserve);
    f.Field("skillCoolTimeInstant", &SkillIconCollector::skillCoolTimeInstant);
    f.Field("skillCoolTimeInstantAll", &SkillIconCollector::skillCoolTimeInstantAll);
    f.Field("skillCoolTimeReserve", &SkillIconCollector::skillCoolTimeReserve);
    f.Field("badyIconMaskInstant", &SkillIconCollector::badyIconMaskInstant);
    f.Field("badyIconMaskReserve", &SkillIconCollector::badyIconMaskReserve);
    f.Field("badyCoolTimeInstant", &SkillIconCollector::badyCoolTimeInstant);
    f.Field("badyCoolTimeReserve", &SkillIconCollector::badyCoolTimeReserve);
    f.Field("badyInstantIconFrames", &SkillIconCollector::badyInstantIconFrames);
    f.Field("badyReserveIconFrames", &SkillIconCollector::badyReserveIconFrames);
  }

 protected:
  void Awake() override { Create(false, GetSceneObject()); }
};

}  // namespace Battle::Hud
