#pragma once
// The two team mechanics on the turn interface. Link aid: a living character above 1 HP (the
// sender) revives a fallen one (the receiver); the button is on only while both exist. Link
// support: one button per buddy that follows the buddy's charge, seal and the turn's end, and
// reserves the buddy's skill for the divider leader.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "battle/actors/ListenerEvent.h"
#include "battle/flow/BuddyInfo.h"
#include "battle/hud/BattleSinkButton.h"
#include "battle/hud/ConfirmWindows.h"
#include "battle/hud/HpGauge.h"
#include "battle/hud/SkillIcons.h"
#include "battle/hud/TargetSelectWindow.h"
#include "engine/RefList.h"
#include "engine/animation/Animator.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/reactive/Subscription.h"

namespace Battle {
class Actor;
}

namespace Battle::Hud {

// --- link aid --------------------------------------------------------------------------------

class LinkAidButton : public BattleSinkButton {
 public:
  engine::Ref<Actor> linkAidInvoker;
  engine::Ref<Actor> linkAidReceiver;
  // The sender's target before the aid, given back afterwards.
  engine::Ref<Actor> linkAidInvokerTarget;
  // Raised with the new value when the button's interactivity changes.
  ListenerEvent<bool> onEnableLinkAid;

  // Once per battle, from the turn interface.
  void InitLinkAidButton();
  bool initialized() const { return initialized_; }
  void OpenLinkAidWindow(Actor* sender, Actor* receiver);
  void OnPlayLinkAidAction(bool success);
  void OnEndLinkAidAction(bool success);
  void UpdateInteractable();
  // On with at least one fallen character to receive and one able, unconfused donor above 1 HP.
  static bool IsLinkAidAvailable();

 protected:
  void OnDestroy() override;

 private:
  void Unbind();

  bool initialized_ = false;
  bool listening_ = false;
  std::vector<engine::Ref<Actor>> watched_;
};

// One character in the pair window.
class LinkAidTarget : public TargetIcon {
 public:
  using TargetIcon::Initialize;
  engine::Ref<engine::SceneObject> arrow;
  engine::Ref<engine::Animator> arrowAnimator;
  engine::Ref<engine::Animator> selectFrameAnimator;
  engine::Ref<engine::SceneObject> hpInsufficientBand;
  engine::Ref<engine::Text> hpInsufficientText;
  engine::Ref<HpGauge> hpGauge;

  // Fallen, or alive above 1 HP.
  bool selectable() const override;
  void PlayAnimation(bool isSender);
  void StopAnimation();

  static void DescribeFields(auto& f) {
    TargetIcon::DescribeFields(f);
    f.Field("arrow", &LinkAidTarget::arrow);
    f.Field("arrowAnimator", &LinkAidTarget::arrowAnimator);
    f.Field("selectFrameAnimator", &LinkAidTarget::selectFrameAnimator);
    f.Field("hpInsufficientBand", &LinkAidTarget::hpInsufficientBand);
    f.Field("hpInsufficientText", &LinkAidTarget::hpInsufficientText);
    f.Field("hpGauge", &LinkAidTarget::hpGauge);
  }

 protected:
  void Initialize() override;
};

// The pair window: a tap on a living character makes it the sender, on a fallen one the
// receiver; OK only with both.
class LinkAidSelectWindow : public ConfirmWindowOf<LinkAidSelection> {
 public:
  static constexpr int32_t IconMaxCount = 3;
  engine::Ref<LinkAidTarget> targetIcon;
  engine::RefList<LinkAidTarget> targetIcons;
  engine::Ref<engine::Text> selectText;

  Actor* sender() const { return sender_.Get(); }
  void SetSender(Actor* actor) { sender_ = actor; }
  Actor* receiver() const { return receiver_.Get(); }
  void SetReceiver(Actor* actor) { receiver_ = actor; }
  bool executable() const;

  bool isConfirm() const override { return true; }
  void Initialize() override;
  void OnSelectTarget(Actor* actor);
  void ChangeTarget(Actor* actor);
  void OnCancelSelectTarget(Actor* actor);
  LinkAidTarget* IconOf(Actor* actor) const;

  static void DescribeFields(auto& f) {
    ConfirmWindow::DescribeFields(f);
    f.Field("targetIcon", &LinkAidSelectWindow::targetIcon);
    f.Field("selectText", &LinkAidSelectWindow::selectText);
  }

 protected:
  void ResetUI(const LinkAidSelection& callback) override;

 private:
  void SetExecutable(bool executable);

  engine::Ref<Actor> sender_;
  engine::Ref<Actor> receiver_;
};

// --- link support ----------------------------------------------------------------------------

// The buddy's skill picture; the plain icon only displays.
class LinkSupportIcon : public SkillIcon<BuddyInfo> {
 public:
  using SkillIcon<BuddyInfo>::Initialize;
  engine::Ref<engine::Image> shadow;
  engine::Ref<engine::Image> iconMask;
  engine::Ref<engine::Image> iconFrame;
  engine::Ref<engine::Image> iconBaseBG;
  engine::Ref<engine::Image> attackTypeIcon;
  engine::Ref<engine::Image> elementTypeIcon;
  engine::Ref<engine::Image> skillTypeIcon;

  // The buddy's skill is instant, or passive.
  bool isNotReserveSkill() const;

  static void DescribeFields(auto& f) {
    SkillIcon<BuddyInfo>::DescribeFields(f);
    f.Field("shadow", &LinkSupportIcon::shadow);
    f.Field("iconMask", &LinkSupportIcon::iconMask);
    f.Field("iconFrame", &LinkSupportIcon::iconFrame);
    f.Field("iconBaseBG", &LinkSupportIcon::iconBaseBG);
    f.Field("attackTypeIcon", &LinkSupportIcon::attackTypeIcon);
    f.Field("elementTypeIcon", &LinkSupportIcon::elementTypeIcon);
    f.Field("skillTypeIcon", &LinkSupportIcon::skillTypeIcon);
  }

 protected:
  void Initialize() override;
  void OpenConfirmWindow(bool) override {}
  void OnClickPlayPersonVoice() override {}
};

class LinkSupportButton : public LinkSupportIcon {
 public:
  using LinkSupportIcon::Initialize;
  engine::Ref<engine::Image> iconFrameAdd;

  // Charged, not sealed and not passive.
  bool available() const;
  bool skillEnabled() const;
  void UpdateInteractable(bool forceOff);
  void OnEndTurn(int32_t turn, bool instant);
  void CancelSelectSkillTarget();

  static void DescribeFields(auto& f) {
    LinkSupportIcon::DescribeFields(f);
    f.Field("iconFrameAdd", &LinkSupportButton::iconFrameAdd);
  }

 protected:
  void Initialize() override;
  void OnDestroy() override;
  void OpenConfirmWindow(bool buttonPressd) override;
  void OnClickPlayPersonVoice() override;

 private:
  void ShowFrameAdd(bool shown);

  platform::reactive::Subscription cpSubscription_;
  platform::reactive::Subscription enabledSubscription_;
  // Our listener on the target window's cancel, while one is set.
  std::optional<engine::Event<>::Token> selectCancelToken_;
};

class LinkSupportUIContainer : public engine::Behaviour {
 public:
  engine::Ref<LinkSupportButton> linkSupportOrigin;
  engine::RefList<LinkSupportButton> linkSupports;

  // Once per battle, from the turn interface.
  void Initialize();
  bool initialized() const { return initialized_; }
  // Null out of range.
  LinkSupportButton* Item(int32_t index) const;
  void OnNextTurn(int32_t turn, bool instant);
  void UpdateUIInteractable();

  static void DescribeFields(auto& f) { f.Field("linkSupportOrigin", &LinkSupportUIContainer::linkSupportOrigin); }

 protected:
  void OnDestroy() override;

 private:
  void AddIcon(int32_t index);
  void Unbind();

  bool initialized_ = false;
  std::vector<engine::Ref<Actor>> watched_;
};

}  // namespace Battle::Hud
