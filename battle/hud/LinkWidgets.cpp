/*
 * Lets a living character aid a fallen one, and lets the player choose the buddies' support
 * skills. For the aid, LinkAidButton gets a pair from ActorSelector and plays the sender's action,
 * then the receiver's; LinkAidSelectWindow gathers one sender and one receiver from its
 * LinkAidTarget icons. For the support skills, LinkSupportUIContainer sets up a LinkSupportButton
 * per buddy and refreshes them on a new turn, a removed ailment or the leader's revival. A
 * button's on state goes to the leader's ActorTurnAction as a reservation. Callbacks hold an
 * engine::Ref to their widget and test it, since they may outlive it.
 */
#include "battle/hud/LinkWidgets.h"

#include <string>

#include "app/text/ID2Text.h"
#include "battle/actors/Actor.h"
#include "battle/actors/ActorEvents.h"
#include "battle/actors/ActorManager.h"
#include "battle/actors/ActorStatus.h"
#include "battle/flow/BattleManager.h"
#include "battle/hud/ActorSelector.h"
#include "battle/hud/BattleUIManager.h"
#include "battle/hud/IHudServices.h"
#include "battle/hud/WindowManager.h"
#include "battle/presentation/ActorActions.h"
#include "battle/presentation/ActorSwing.h"
#include "battle/presentation/IBattleSoundService.h"
#include "battle/resources/BattleResources.h"
#include "battle/turn/ActorTurnAction.h"
#include "battle/turn/ILinkSupportSkills.h"
#include "battle/turn/LinkSupportManager.h"
#include "battle/turn/TurnManager.h"
#include "data/master/MasterData.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "ui/CommonDetailContentData.h"
#include "ui/MasterLookup.h"
#include "ui/QoUICommonResources.h"

namespace Battle::Hud {

using QoTextExtentions::ID2Text;

namespace {

// KeyOf joins one of these numbers with the widget's address, so a listener can be removed without
// keeping a token. A Remove has to use the same number as its Add.
constexpr uint64_t kLinkAidRemove = 1, kLinkAidNextTurn = 2, kSupportEndTurn = 3, kSupportNextTurn = 4,
                   kSupportRevive = 5, kSupportRemove = 6;

// Null entries are dropped here, so callers use the actors without testing them. Without an
// ActorManager the list is empty.
std::vector<Actor*> Characters() {
  std::vector<Actor*> out;
  if (ActorManager* actors = ActorManager::Instance())
    for (Actor* actor : actors->Characters())
      if (actor) out.push_back(actor);
  return out;
}

// An actor without a status counts as having 0 HP, which keeps it from being taken as a donor.
int32_t Hp(Actor* actor) {
  ActorStatus* status = actor ? actor->status() : nullptr;
  return status ? status->hp() : 0;
}

// Null means there is nothing to play; callers then run the follow-up step themselves.
ActorActions* ActionsOf(Actor* actor) {
  return actor ? actor->GetSceneObject()->GetComponent<ActorActions>() : nullptr;
}

}  // namespace

// =============================================================================================
// LinkAidButton
// =============================================================================================

bool LinkAidButton::IsLinkAidAvailable() {
  // Counts the whole party in one pass and judges the totals at the end. With one fallen, one at 1
  // HP and one at 40 HP without ailments, characters is 3, fallen 1, donors 1, able 1 and confused
  // 0, so the aid is available. If that single donor is confused, confused equals donors and the
  // aid is refused.
  int32_t characters = 0, fallen = 0, donors = 0, able = 0, confused = 0;
  for (Actor* actor : Characters()) {
    ++characters;
    if (actor->IsDead()) {
      ++fallen;
      continue;
    }
    if (Hp(actor) <= 1) continue;
    ++donors;
    ActorStatus* status = actor->status();
    // able and confused are counted apart because an actor may be kept from acting by something
    // other than confusion. One donor who can act is enough, but not all donors may be confused.
    if (status && status->GetActionImpossibilityStatus() == StatusAilments::None) ++able;
    if (status && status->HasStatusAilment(StatusAilments::Confusion)) ++confused;
  }
  // A living character at 1 HP is no donor, but no receiver either: someone must have fallen.
  return donors < characters && fallen > 0 && able > 0 && confused != donors;
}

void LinkAidButton::InitLinkAidButton() {
  initialized_ = true;
  engine::Ref<LinkAidButton> self(this);
  // The animation listener has no key to remove it by, so this flag keeps a second call from
  // adding it again and asking for a pair twice.
  if (!listening_) {
    listening_ = true;
    onAnimationDone().AddListener([self](engine::Object*) {
      if (!self) return;
      if (ActorSelector* selector = ActorSelector::Instance())
        selector->SelectLinkAidActors([self](Actor* sender, Actor* receiver) {
          if (self) self->OpenLinkAidWindow(sender, receiver);
        });
    });
  }
  // The button starts switched off and stays so until UpdateInteractable has judged the party. The
  // qualified name calls the Selectable version directly, whatever overrides it.
  engine::Selectable::SetInteractable(false);
  // Listeners of an earlier call are taken off first, since the party may have changed since then.
  Unbind();
  for (Actor* actor : Characters()) {
    if (!actor->events()) continue;
    actor->events()->onRemoveStatusAilment().Add(ActorEvents::StatusAilmentsEvent::KeyOf(this, kLinkAidRemove),
                                                 [self](const StatusAilmentEffectInfo&) {
                                                   if (self) self->UpdateInteractable();
                                                 });
    watched_.emplace_back(actor);
  }
  if (TurnManager* turns = TurnManager::Instance()) {
    const auto key = TurnEvent::KeyOf(this, kLinkAidNextTurn);
    turns->onNextTurn().Remove(key);
    turns->onNextTurn().Add(key, [self](int32_t, bool) {
      if (self) self->UpdateInteractable();
    });
  }
}

void LinkAidButton::UpdateInteractable() {
  const bool before = Interactable();
  const bool now = IsLinkAidAvailable();
  engine::Selectable::SetInteractable(now);
  // Listeners hear only of a change, so refreshing on each new turn does not repeat the same
  // answer.
  if (before != now && !onEnableLinkAid.Empty()) onEnableLinkAid.Invoke(now);
}

void LinkAidButton::OpenLinkAidWindow(Actor* sender, Actor* receiver) {
  if (!sender || !receiver) return;
  linkAidInvoker = sender;
  linkAidReceiver = receiver;
  // The sender's target is remembered here because OnPlayLinkAidAction gives it back once the
  // sender's action is over.
  linkAidInvokerTarget = sender->Target();
  // The panels are sent off here and brought back in OnEndLinkAidAction, so each path from here
  // has to reach that method.
  if (BattleUIManager* ui = BattleUIManager::Instance()) ui->PanelAnimation(false);
  engine::Ref<LinkAidButton> self(this);
  auto played = [self](bool success) {
    if (self) self->OnPlayLinkAidAction(success);
  };
  if (ActorActions* actions = ActionsOf(sender))
    actions->LinkAid(receiver, played);
  else
    played(true);  // no presentation: the aid is over at once
}

void LinkAidButton::OnPlayLinkAidAction(bool) {
  Actor* sender = linkAidInvoker.Get();
  if (sender) {
    // The remembered target is a Ref, so an actor destroyed in the meantime comes back as null
    // instead of a dangling pointer.
    sender->SetTarget(linkAidInvokerTarget.Get(), true);
    if (auto* swing = sender->GetSceneObject()->GetComponent<ActorSwing>()) swing->LookatImmediate(sender->DefaultLookat());
  }
  engine::Ref<LinkAidButton> self(this);
  auto ended = [self](bool success) {
    if (self) self->OnEndLinkAidAction(success);
  };
  // The second half of the chain: the receiver's action ends in OnEndLinkAidAction. With no
  // actions on the receiver, the end is called at once so that the panels still return.
  if (ActorActions* actions = ActionsOf(linkAidReceiver.Get()))
    actions->PlayRecieveLinkAid(ended);
  else
    ended(true);
  // Availability is judged again as soon as the sender is done, without waiting for the receiver's
  // callback.
  UpdateInteractable();
}

void LinkAidButton::OnEndLinkAidAction(bool) {
  if (BattleUIManager* ui = BattleUIManager::Instance()) ui->PanelAnimation(true);
}

void LinkAidButton::Unbind() {
  // watched_ holds Refs, so actors destroyed since binding are skipped. The list is emptied
  // afterwards, which makes a second call do nothing.
  for (const auto& actor : watched_)
    if (actor && actor->events())
      actor->events()->onRemoveStatusAilment().Remove(ActorEvents::StatusAilmentsEvent::KeyOf(this, kLinkAidRemove));
  watched_.clear();
}

void LinkAidButton::OnDestroy() {
  Unbind();
  if (TurnManager* turns = TurnManager::Instance()) turns->onNextTurn().Remove(TurnEvent::KeyOf(this, kLinkAidNextTurn));
}

// =============================================================================================
// LinkAidTarget
// =============================================================================================

bool LinkAidTarget::selectable() const {
  // A fallen actor can receive and a living one with more than 1 HP can give. At 2 HP an actor is
  // selectable, at 1 HP it is not, the same limit as in IsLinkAidAvailable.
  Actor* actor = target();
  return actor && (actor->IsDead() || Hp(actor) > 1);
}

void LinkAidTarget::Initialize() {
  TargetIcon::Initialize();
  if (arrow) arrow->SetActive(false);
  // The band marks exactly the icons that cannot be selected, that is, living actors at 1 HP or
  // less. An icon without an actor gets it too.
  if (hpInsufficientBand) hpInsufficientBand->SetActive(!selectable());
  if (hpInsufficientText) hpInsufficientText->SetText(ID2Text::ToText("b_hp_insufficient"));
  // Passing false shows the HP of this moment; the gauge does not follow later changes while the
  // window is open.
  if (Actor* actor = target(); actor && hpGauge) hpGauge->Initialize(actor->status(), false);
}

void LinkAidTarget::PlayAnimation(bool isSender) {
  if (arrow) arrow->SetActive(true);
  if (arrowAnimator) arrowAnimator->Play(isSender ? "sender_arrow_move" : "reciever_arrow_move");
  if (selectFrameAnimator) selectFrameAnimator->Play("select_frame_blink");
}

void LinkAidTarget::StopAnimation() {
  if (arrow) arrow->SetActive(false);
}

// =============================================================================================
// LinkAidSelectWindow
// =============================================================================================

void LinkAidSelectWindow::Initialize() {
  ConfirmWindow::Initialize();
  targetIcons.clear();
  if (targetIcon) {
    // The template serves as the first icon itself, which is why copying starts at 1 and the total
    // comes to IconMaxCount.
    targetIcons.emplace_back(targetIcon.Get());
    engine::Transform* parent = targetIcon->GetTransform()->Parent();
    for (int32_t i = 1; i < IconMaxCount; ++i) {
      engine::SceneObject* copy = engine::Instantiate(targetIcon->GetSceneObject(), parent);
      targetIcons.emplace_back(copy->GetComponent<LinkAidTarget>());
    }
  }
  if (selectText) selectText->SetText(ID2Text::ToText("b_select_target"));
}

bool LinkAidSelectWindow::executable() const { return okButton && okButton->Interactable(); }

void LinkAidSelectWindow::SetExecutable(bool value) {
  if (okButton) okButton->SetInteractable(value);
}

LinkAidTarget* LinkAidSelectWindow::IconOf(Actor* actor) const {
  if (!actor) return nullptr;
  // Spare icons are only hidden and may still carry the actor of an earlier opening, so inactive
  // ones must not match.
  for (const auto& icon : targetIcons)
    if (icon && icon->GetSceneObject()->ActiveSelf() && icon->target() == actor) return icon.Get();
  return nullptr;
}

void LinkAidSelectWindow::ResetUI(const LinkAidSelection&) {
  const std::vector<Actor*> characters = Characters();
  engine::Ref<LinkAidSelectWindow> self(this);
  for (size_t i = 0; i < targetIcons.size(); ++i) {
    LinkAidTarget* icon = targetIcons[i].Get();
    if (!icon) continue;
    // With four icons and three characters, icons 0 to 2 are filled and icon 3 is hidden.
    // Characters beyond the number of icons are not shown.
    const bool used = i < characters.size();
    icon->GetSceneObject()->SetActive(used);
    if (!used) continue;
    icon->Initialize(characters[i], -1);
    icon->onSelect = [self](Actor* actor) {
      if (self) self->OnSelectTarget(actor);
    };
    icon->onCancelSelect = [self](Actor* actor) {
      if (self) self->OnCancelSelectTarget(actor);
    };
  }
  // Roles from an earlier opening are cleared together with the OK button, since the button may be
  // on only while both roles are filled.
  sender_.Reset();
  receiver_.Reset();
  SetExecutable(false);
  if (selectText) selectText->SetText(ID2Text::ToText("b_select_target"));
}

void LinkAidSelectWindow::OnSelectTarget(Actor* actor) {
  if (!actor) return;
  // The actor's state decides the role: living ones send, fallen ones receive. This is a reference
  // to the member, so the assignment below stores the choice.
  engine::Ref<Actor>& role = actor->IsAlive() ? sender_ : receiver_;
  // Each role holds one actor. Choosing a second living character deselects the first and leaves
  // the chosen receiver alone; choosing the same one again deselects nothing.
  if (role && role.Get() != actor) ChangeTarget(role.Get());
  role = actor;
  if (LinkAidTarget* icon = IconOf(actor)) icon->PlayAnimation(actor->IsAlive());
  SetExecutable(sender_ && receiver_);
}

void LinkAidSelectWindow::ChangeTarget(Actor* actor) {
  if (LinkAidTarget* icon = IconOf(actor)) {
    icon->SetSelected(false);
    icon->StopAnimation();
  }
}

void LinkAidSelectWindow::OnCancelSelectTarget(Actor* actor) {
  if (!actor) return;
  if (actor->IsDead())
    receiver_.Reset();
  else
    sender_.Reset();
  if (LinkAidTarget* icon = IconOf(actor)) icon->StopAnimation();
  // Losing either role leaves the pair incomplete, so there is no need to look at the other one.
  SetExecutable(false);
}

// =============================================================================================
// LinkSupportIcon
// =============================================================================================

bool LinkSupportIcon::isNotReserveSkill() const {
  // Passive skills are grouped with instant ones here, so they share the instant artwork and, in
  // LinkSupportButton, the instant confirm option.
  const BuddyData& data = target().data;
  return data.linkSupport.isInstantSkill() || data.isPassiveSkill;
}

void LinkSupportIcon::Initialize() {
  SkillIcon<BuddyInfo>::Initialize();
  const BuddyData& data = target().data;
  const bool instant = isNotReserveSkill();
  if (SkillIconCollector* sprites = SkillIconCollector::Instance()) {
    SetSealIconSprite(instant ? sprites->skillSealInstant.Get() : sprites->skillSealReserve.Get());
    SetCoolTimeIconSprite(instant ? sprites->badyCoolTimeInstant.Get() : sprites->badyCoolTimeReserve.Get());
    engine::Sprite* mask = instant ? sprites->badyIconMaskInstant.Get() : sprites->badyIconMaskReserve.Get();
    // Icon and shadow get the same mask so that their outlines match.
    if (iconMask) iconMask->SetSprite(mask);
    if (shadow) shadow->SetSprite(mask);
    if (iconFrame) iconFrame->SetSprite(sprites->GetBadyIconFrame(instant, data.rarity));
  }
  using Common = QoUI::QoUICommonResources;
  // The common sprites may not be there. The background is then cleared instead of keeping the
  // picture of an earlier buddy.
  Common* common = Common::IfExists();
  if (iconBaseBG) iconBaseBG->SetSprite(common ? Common::SpriteAt(common->qoIconBases, data.rarity) : nullptr);
  SetIsPassive(data.isPassiveSkill);
  // Each mark shows only when its rule chose it; the others are cleared, so a rebound icon
  // keeps nothing of its previous buddy.
  bool skillMark = false, attackMark = false, elementMark = false;
  engine::Sprite* skillSprite = nullptr;
  engine::Sprite* attackSprite = nullptr;
  engine::Sprite* elementSprite = nullptr;
  // An instant skill shows its category only. A reserve skill that is not passive shows attack
  // type and element, as far as its master row has them. Other passive skills, and buddies without
  // a row, show no mark.
  if (data.linkSupport.isInstantSkill()) {
    skillMark = true;
    skillSprite = BattleResources::GetSkillCategoryIcon(data.linkSupport.category);
  } else if (const auto row = ui::FindRow(Master::MasterData::Buddies(), static_cast<int32_t>(data.id));
             row && !data.isPassiveSkill) {
    const ui::CommonDetailContentData view(row.get());
    if (view.physicsElementType != 0) {
      attackMark = true;
      if (common) attackSprite = Common::SpriteAt(common->attackTypeIcons, view.physicsElementType);
    }
    if (view.elementType != GameDefine::ElementType::Invalid) {
      elementMark = true;
      if (common) elementSprite = Common::SpriteAt(common->elementIcons, static_cast<int32_t>(view.elementType));
    }
  }
  // Hiding a mark also clears its sprite, so one that is not in use holds on to no picture.
  const auto mark = [](engine::Image* image, bool shown, engine::Sprite* sprite) {
    if (!image) return;
    image->SetSprite(shown ? sprite : nullptr);
    image->GetSceneObject()->SetActive(shown);
  };
  mark(skillTypeIcon.Get(), skillMark, skillSprite);
  mark(attackTypeIcon.Get(), attackMark, attackSprite);
  mark(elementTypeIcon.Get(), elementMark, elementSprite);
}

// =============================================================================================
// LinkSupportButton
// =============================================================================================

bool LinkSupportButton::available() const {
  // Charge alone is not enough: a sealed button or a passive skill is never available, even when
  // the manager reports the slot as ready.
  LinkSupportManager* links = LinkSupportManager::Instance();
  return links && links->IsReady(index()) && !isSeal() && !target().data.isPassiveSkill;
}

bool LinkSupportButton::skillEnabled() const {
  LinkSupportManager* links = LinkSupportManager::Instance();
  return links && links->Enabled(index());
}

void LinkSupportButton::ShowFrameAdd(bool shown) {
  if (iconFrameAdd) iconFrameAdd->GetSceneObject()->SetActive(shown);
}

void LinkSupportButton::Initialize() {
  LinkSupportIcon::Initialize();
  const bool instant = isNotReserveSkill();
  // The added frame uses the same sprite as the icon's own frame, so it has to be chosen again
  // whenever the button is bound to another buddy.
  if (SkillIconCollector* sprites = SkillIconCollector::Instance(); sprites && iconFrameAdd)
    iconFrameAdd->SetSprite(sprites->GetBadyIconFrame(instant, target().data.rarity));
  ShowFrameAdd(!target().data.isPassiveSkill);
  engine::Ref<LinkSupportButton> self(this);
  cpSubscription_ = {};
  enabledSubscription_ = {};
  if (LinkSupportManager* links = LinkSupportManager::Instance()) {
    const auto observed = links->observableSkills();
    // The slot must exist and hold a skill. The cast to size_t comes after the test for a negative
    // index, which would otherwise turn into a huge number.
    if (index() >= 0 && static_cast<size_t>(index()) < observed.size() && observed[static_cast<size_t>(index())]) {
      cpSubscription_ = observed[static_cast<size_t>(index())]->observableCp().Subscribe([self](int32_t) {
        if (self) self->UpdateInteractable(false);
      });
      enabledSubscription_ = observed[static_cast<size_t>(index())]->observableEnabled().Subscribe([self](bool enabled) {
        if (self) self->SetIsSeal(!enabled);
      });
    }
  }
  if (TurnManager* turns = TurnManager::Instance()) {
    const auto key = TurnEvent::KeyOf(this, kSupportEndTurn);
    // Initialize may run again for the same button; removing the key first keeps a single
    // listener.
    turns->onEndTurn().Remove(key);
    turns->onEndTurn().Add(key, [self](int32_t turn, bool instant) {
      if (self) self->OnEndTurn(turn, instant);
    });
  }
  onValueChanged = [self](bool on) {
    if (!self) return;
    BattleManager* manager = BattleManager::Instance();
    // While the leader flag is off, a change of the toggle neither reserves nor cancels anything.
    if (!manager || !manager->DividerLeaderFlag()) return;
    ActorManager* actors = ActorManager::Instance();
    Actor* leader = actors ? actors->DividerLeader() : nullptr;
    if (auto* planner = leader ? leader->GetSceneObject()->GetComponent<ActorTurnAction>() : nullptr)
      planner->ReserveLinkSupport(self->index(), on);
    // The frame invites a choice, so it goes away once the skill is on and returns when it is
    // switched off while still available.
    self->ShowFrameAdd(!on && self->available());
  };
  onInteractableChanged = [self](bool interactable) {
    if (self) self->ShowFrameAdd(interactable && self->available());
  };
}

void LinkSupportButton::UpdateInteractable(bool forceOff) {
  LinkSupportManager* links = LinkSupportManager::Instance();
  if (!links) return;
  // The on state survives a refresh only if the button is interactable and the cost can still be
  // met. forceOff drops it in any case.
  const bool keep = !forceOff && isOn() && interactable() && links->SatisfyCost(index());
  if (!keep) SetIsOn(false);
  const int32_t max = links->GetMaxCoolTime(index());
  const int32_t rest = links->GetCoolTime(index());
  // The comparison is strict. With a maximum of 5, a rest of 5 is shown as a count, and 6 or more
  // comes in here.
  if (rest > max) {
    // Charge below zero: the mark without a count.
    SetVisibleCoolTime(true);
    ShowFrameAdd(available());
    return;
  }
  SetCoolTime(rest);
  ShowFrameAdd(false);
}

void LinkSupportButton::OnEndTurn(int32_t, bool instant) {
  // The end of an instant turn leaves a pending reservation in place; only the end of a normal
  // turn clears it.
  if (instant) return;
  SetIsOn(false);
  UpdateInteractable(false);
}

void LinkSupportButton::CancelSelectSkillTarget() {
  SetIsOn(false);
  // Without a token there is no listener to take off, so a repeated call only switches the button
  // off.
  if (!selectCancelToken_) return;
  if (auto* targets = WindowManager::GetWindow<TargetSelectWindow>()) targets->onSelectCancel().Remove(*selectCancelToken_);
  selectCancelToken_.reset();
}

void LinkSupportButton::OpenConfirmWindow(bool buttonPressd) {
  if (buttonPressd) {
    const auto* options = data::record::RecordBanker::Instance()->battleOptionRecord();
    // Instant and reserve skills each have their own confirm option.
    const bool confirms = isNotReserveSkill() ? options->isConfirmInstantSkill() : options->isConfirmReserveSkill();
    if (confirms) return;  // the tap already shows the window
  }
  auto* window = WindowManager::GetWindow<BuddySkillConfirmWindow>();
  if (!window) return;
  // Read once when the window opens. The callbacks below use this value even if the charge or seal
  // changes while the window is up.
  const bool canReserve = available();
  engine::Ref<LinkSupportButton> self(this);
  // A target chosen on the interface may still be cancelled there, which drops the reservation.
  ILinkSupportSkills* skills = ILinkSupportSkills::Get();
  // The cancel listener is added only for skills whose target is chosen on the interface. The
  // token test keeps reopening the window from adding a second one.
  auto* targets = WindowManager::GetWindow<TargetSelectWindow>();
  if (skills && targets && target().assets && skills->SelectsTargetOnUI(*target().assets) && !selectCancelToken_)
    selectCancelToken_ = targets->onSelectCancel().Add([self] {
      if (self) self->CancelSelectSkillTarget();
    });
  window->Open(
      BuddySkillConfirmData(target(), buttonPressd),
      [self, canReserve] {
        if (!self) return;
        // The state has to be set before the voice is played, because the voice line is picked
        // from isOn(). When the skill cannot be reserved, confirming leaves the button off.
        self->SetIsOn(canReserve);
        self->OnClickPlayPersonVoice();
      },
      nullptr,
      [self] {
        if (self) self->SetIsOn(false);
      },
      !canReserve);
}

void LinkSupportButton::OnClickPlayPersonVoice() {
  const BuddyData& data = target().data;
  TurnManager* turns = TurnManager::Instance();
  BattleManager* manager = BattleManager::Instance();
  // Only reserve skills have a spoken reaction here, and none is played while a turn is processing
  // or the leader flag is off.
  if (data.isPassiveSkill || data.linkSupport.isInstantSkill() || (turns && turns->isProcessing())) return;
  if (!manager || !manager->DividerLeaderFlag()) return;
  LinkSupportManager* links = LinkSupportManager::Instance();
  // The index is checked against skillCount first, so GetActor is not asked for a slot outside the
  // range.
  Actor* buddy = links && index() >= 0 && index() < links->skillCount() ? links->GetActor(index()) : nullptr;
  if (IBattleSoundService* sound = IBattleSoundService::Get(); sound && buddy)
    sound->PlayPersonVoice(*buddy, isOn() ? PersonVoiceSituation::DividerReserve : PersonVoiceSituation::DividerCancel);
}

void LinkSupportButton::OnDestroy() {
  if (TurnManager* turns = TurnManager::Instance()) turns->onEndTurn().Remove(TurnEvent::KeyOf(this, kSupportEndTurn));
}

// =============================================================================================
// LinkSupportUIContainer
// =============================================================================================

LinkSupportButton* LinkSupportUIContainer::Item(int32_t index) const {
  // An index outside the list, negative ones included, gives null, so callers need to test the
  // result.
  return index >= 0 && static_cast<size_t>(index) < linkSupports.size() ? linkSupports[static_cast<size_t>(index)].Get()
                                                                         : nullptr;
}

void LinkSupportUIContainer::AddIcon(int32_t index) {
  // linkSupportOrigin must be set; Initialize has checked it before it calls this. The copy goes
  // under the same parent as the origin.
  engine::SceneObject* copy =
      engine::Instantiate(linkSupportOrigin->GetSceneObject(), linkSupportOrigin->GetTransform()->Parent());
  copy->SetName("LinkSupport" + std::to_string(index));
  linkSupports.emplace_back(copy->GetComponent<LinkSupportButton>());
}

void LinkSupportUIContainer::Initialize() {
  initialized_ = true;
  BattleManager* manager = BattleManager::Instance();
  BattleInfo* info = manager ? manager->BattleInfo() : nullptr;
  if (!linkSupportOrigin) return;
  // With no buddies the origin is hidden too, and no listeners are added.
  if (!info || info->buddies.empty()) {
    linkSupportOrigin->GetSceneObject()->SetActive(false);
    return;
  }
  // The origin is the first button, and copies are made only when the list is too short. Three
  // buddies use the origin plus LinkSupport1 and LinkSupport2; a later call with as many buddies
  // binds the same buttons again.
  if (linkSupports.empty()) linkSupports.emplace_back(linkSupportOrigin.Get());
  for (size_t i = 0; i < info->buddies.size(); ++i) {
    if (i >= linkSupports.size()) AddIcon(static_cast<int32_t>(i));
    if (LinkSupportButton* button = linkSupports[i].Get()) button->Initialize(info->buddies[i], static_cast<int32_t>(i));
  }
  engine::Ref<LinkSupportUIContainer> self(this);
  if (TurnManager* turns = TurnManager::Instance()) {
    const auto key = TurnEvent::KeyOf(this, kSupportNextTurn);
    turns->onNextTurn().Remove(key);
    turns->onNextTurn().Add(key, [self](int32_t turn, bool instant) {
      if (self) self->OnNextTurn(turn, instant);
    });
  }
  // The old listeners go first, while watched_ still names the actors they were added to.
  Unbind();
  ActorManager* actors = ActorManager::Instance();
  if (Actor* leader = actors ? actors->DividerLeader() : nullptr; leader && leader->events()) {
    leader->events()->onRevive().Add(ActorEvents::Event::KeyOf(this, kSupportRevive), [self] {
      if (self) self->UpdateUIInteractable();
    });
    // A leader who is also among the characters is entered twice. The list does not record which
    // event an entry stands for, so Unbind tries both keys on each actor.
    watched_.emplace_back(leader);
  }
  for (Actor* actor : Characters()) {
    if (!actor->events()) continue;
    actor->events()->onRemoveStatusAilment().Add(ActorEvents::StatusAilmentsEvent::KeyOf(this, kSupportRemove),
                                                 [self](const StatusAilmentEffectInfo&) {
                                                   if (self) self->UpdateUIInteractable();
                                                 });
    watched_.emplace_back(actor);
  }
}

void LinkSupportUIContainer::OnNextTurn(int32_t, bool) { UpdateUIInteractable(); }

void LinkSupportUIContainer::UpdateUIInteractable() {
  BattleManager* manager = BattleManager::Instance();
  const bool leaderCanAct = manager && manager->DividerLeaderFlag();
  for (const auto& button : linkSupports) {
    if (!button) continue;
    // The seal is set first because UpdateInteractable asks available(), which reads it. In the
    // other order the frame would follow the seal of the previous refresh.
    button->SetIsSeal(!(leaderCanAct && button->skillEnabled()));
    button->UpdateInteractable(false);
  }
}

void LinkSupportUIContainer::Unbind() {
  for (const auto& actor : watched_) {
    if (!actor || !actor->events()) continue;
    actor->events()->onRevive().Remove(ActorEvents::Event::KeyOf(this, kSupportRevive));
    actor->events()->onRemoveStatusAilment().Remove(ActorEvents::StatusAilmentsEvent::KeyOf(this, kSupportRemove));
  }
  watched_.clear();
}

void LinkSupportUIContainer::OnDestroy() {
  // The actors and the TurnManager are separate objects that may live on, so the listeners are
  // taken off both.
  Unbind();
  if (TurnManager* turns = TurnManager::Instance()) turns->onNextTurn().Remove(TurnEvent::KeyOf(this, kSupportNextTurn));
}

ENGINE_REGISTER_TYPE(LinkAidButton);
ENGINE_REGISTER_TYPE(LinkAidTarget);
ENGINE_REGISTER_TYPE(LinkAidSelectWindow);
ENGINE_REGISTER_TYPE(LinkSupportIcon);
ENGINE_REGISTER_TYPE(LinkSupportButton);
ENGINE_REGISTER_TYPE(LinkSupportUIContainer);

}  // namespace Battle::Hud
