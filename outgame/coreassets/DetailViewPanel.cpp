/*
 * Shows one entry at a time: SetCurrentContent is the single place that fills the widgets, and
 * refreshing and stepping both go through it. The growth buttons it sets up lead to the approach
 * selector, from there to the console or the item selector, and on to the confirmation. Opening
 * the result panel refreshes the icon list and the entry first, so what lies behind it is already
 * up to date. Growth panels are looked up by component and tested for null at each step, so one
 * that could not be made turns the action into a no-op. The arrows' active state decides whether
 * arrow presses and flicks step.
 */
#include "outgame/coreassets/DetailViewPanel.h"

#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "app/ISystemSoundPlayer.h"
#include "app/sound/PlayerID.h"
#include "app/text/ID2Text.h"
#include "engine/SceneObject.h"
#include "engine/ui/Text.h"
#include "net/player/User.h"
#include "outgame/coreassets/AbilityPanel.h"
#include "outgame/coreassets/BasicInfoPanel.h"
#include "outgame/coreassets/IconSelector.h"
#include "outgame/coreassets/ItemSelectorPanel.h"
#include "outgame/coreassets/MainVisualPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/coreassets/StatusPanel.h"
#include "outgame/lobby/CommonFooter.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "engine/ui/RawImage.h"
#include "ui/FadeInPanel.h"
#include "ui/QoWindow.h"
#include "ui/SinkButton.h"
#include "ui/TEMPLATE_TYPE.h"
#include "ui/input/FlickEventData.h"

namespace OutGame::CoreAssets {

namespace {

using Ostrel::Network::User;
using QoTextExtentions::ID2Text;

// Null when the scene, its item selector panel or the icon selector is absent, so callers test the
// result before use.
IconSelector* SceneIconSelector() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  ItemSelectorPanel* panel = scene ? scene->itemSelectorPanel() : nullptr;
  return panel ? panel->iconSelector() : nullptr;
}

// A map that is null counts as zero, which keeps the arrows hidden.
template <class T>
int64_t CountOf(const std::shared_ptr<T>& map) {
  return map ? static_cast<int64_t>(map->size()) : 0;
}

// Accepts null, so callers can pass a widget or a window lookup straight in.
void OpenPanel(BaseSystem::UI::QoWindow* window) {
  if (window) window->Open();
}
void ClosePanel(BaseSystem::UI::QoWindow* window) {
  if (window) window->Close();
}

}  // namespace

// Wires the widgets from code. Any pointer may be null; the widget is then skipped when an entry
// is shown.
void DetailViewPanel::SetReferences(const References& r) {
  _MAIN_VISUAL = r.mainVisual;
  _BASIC_INFO_PANEL = r.basicInfo;
  _STATUS_PANEL = r.status;
  _ABILITY_PANEL = r.ability;
  _BUTTONS_ROOT = r.buttonsRoot;
  // SetCurrentContent addresses the buttons by position: 0 is modification or awakening, 1 is
  // amplification, 2 is enhancement. The order here must match.
  _BUTTONS = engine::RefList<BaseSystem::UI::SinkButton>{r.buttons[0], r.buttons[1], r.buttons[2]};
  _ARROW_BUTTONS = r.arrowButtons;
  _NAME_TEXT = r.profileTexts[0];
  _BIRTHDAY_TEXT = r.profileTexts[1];
  _HEIGHT_TEXT = r.profileTexts[2];
  _CV_TEXT = r.profileTexts[3];
  _FLAVOR_TEXT = r.profileTexts[4];
}

// --- the entry ---------------------------------------------------------------------------------

void DetailViewPanel::SetButton(int index, bool shown, bool tappable, const char* label,
                                void (DetailViewPanel::*handler)(engine::Object*)) {
  // The index must be 0 to 2.
  BaseSystem::UI::SinkButton* button = _BUTTONS[static_cast<size_t>(index)].Get();
  if (!button) return;
  button->GetSceneObject()->SetActive(shown);
  // Callers pass a null handler together with `shown` false, so leaving here keeps a null member
  // pointer from ever being bound.
  if (!shown) return;
  button->SetInteractable(tappable);
  if (auto* text = button->GetSceneObject()->GetComponentInChildren<engine::Text>(true)) text->SetText(ID2Text::ToText(label));
  // The buttons are reused for each entry. Without the clearing, every refresh would add a
  // listener and one tap would run the handlers of earlier entries as well.
  button->onAnimationDone().RemoveAllListeners();
  // The listener holds a Ref and tests it, so it does nothing once the panel is gone.
  engine::Ref<DetailViewPanel> self(this);
  button->onAnimationDone().AddListener([self, handler](engine::Object* value) {
    if (self) (self.Get()->*handler)(value);
  });
}

void DetailViewPanel::SetCurrentContent(std::shared_ptr<CoreAssetContent> content) {
  // Both fields are set, so a later step is compared with the entry now on screen. Null clears
  // them and returns, leaving the widgets with their last contents.
  _currentContent = content;
  _prevContent = content;
  if (!content) return;
  if (_MAIN_VISUAL) {
    // The picture stays off until the visual panel reports through the callback, so the previous
    // entry's image is not shown under the new entry's texts.
    if (engine::RawImage* image = _MAIN_VISUAL->RenderTexture()) image->SetEnabled(false);
    engine::Ref<MainVisualPanel> visual = _MAIN_VISUAL;
    _MAIN_VISUAL->SetParams(content, false, [visual] {
      if (visual && visual->RenderTexture()) visual->RenderTexture()->SetEnabled(true);
    });
  }
  if (_BASIC_INFO_PANEL) _BASIC_INFO_PANEL->SetParams(content);
  if (_STATUS_PANEL) _STATUS_PANEL->SetParams(content);
  if (_ABILITY_PANEL) _ABILITY_PANEL->SetParams(*content, false);

  // Text labels end in the master id padded to five digits: id 42 gives "00042", so the name is
  // looked up as "db_name_00042".
  const std::string suffix = platform::text::FormatOrUnchanged("{0:D5}", content->masterID());
  const std::pair<engine::Text*, const char*> profile[] = {{_NAME_TEXT.Get(), "db_name_"},
                                                           {_BIRTHDAY_TEXT.Get(), "db_birthday_"},
                                                           {_HEIGHT_TEXT.Get(), "db_height_"},
                                                           {_CV_TEXT.Get(), "db_charactervoice_"},
                                                           {_FLAVOR_TEXT.Get(), "db_flavortext_"}};
  for (const auto& [text, label] : profile)
    if (text) text->SetText(ID2Text::ToText(label + suffix));

  GameDefine::DisplayID display;
  int64_t count = 0;
  if (content->isSoulbrand()) {
    const auto& w = content->soulbrand();
    // A button at its limit stays visible but cannot be tapped; only actions the kind does not
    // have are hidden. A null record also makes it untappable.
    SetButton(0, true, w && w->grow_level < w->grow_level_limit, "c__modification", &DetailViewPanel::OnClickModification);
    SetButton(1, false, false, "", nullptr);
    // Enhancement raises two values, so it ends when both are full: at the level limit with
    // passive skill 9 the button still works, with passive skill 10 it does not.
    SetButton(2, true, w && (w->level < w->level_limit || w->passive_skill_level < 10), "c__enhancement",
              &DetailViewPanel::OnClickEnhancement);
    display = GameDefine::DisplayID::GrowthSoulbrand;
    count = CountOf(User::weapons());
  } else if (content->isBuddy()) {
    const auto& b = content->buddy();
    SetButton(0, false, false, "", nullptr);
    SetButton(1, true, b && b->skill_level < b->skill_level_limit, "c__amplification", &DetailViewPanel::OnClickAmplification);
    SetButton(2, true, b && b->level < b->level_limit, "c__enhancement", &DetailViewPanel::OnClickEnhancement);
    display = GameDefine::DisplayID::GrowthBuddy;
    count = CountOf(User::buddies());
  } else if (content->isCharacter()) {
    // Master id 1 is the player character, which has no awakening button and uses its own help and
    // footer text.
    const bool player = content->masterID() == 1;
    const auto& c = content->character();
    SetButton(0, !player, c && c->grow_rank < c->grow_rank_limit, "c__awakening", &DetailViewPanel::OnClickAwakening);
    SetButton(1, false, false, "", nullptr);
    SetButton(2, false, false, "", nullptr);
    display = player ? GameDefine::DisplayID::GrowthPlayer : GameDefine::DisplayID::GrowthCharacter;
    count = CountOf(User::characters());
  } else {
    // `display` has no value on this path, so the help and footer code below must not be reached.
    if (_BUTTONS_ROOT) _BUTTONS_ROOT->GetSceneObject()->SetActive(true);
    return;
  }
  if (app::IHelpDialogManager* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    StartRoutine(help->Show(static_cast<int>(display), 0));
  if (CommonFooter::IsExist()) CommonFooter::instance()->SetFooterText(display);
  // Counts all owned assets of the kind, not the filtered icon list. The result is remembered
  // because ShowInformation hides the arrows and needs to know whether to bring them back.
  _showArrowFlg = count > 1;
  if (_ARROW_BUTTONS) _ARROW_BUTTONS->SetActive(_showArrowFlg);
  if (_BUTTONS_ROOT) _BUTTONS_ROOT->GetSceneObject()->SetActive(true);
}

void DetailViewPanel::UpdateCurrentContent() {
  if (!_currentContent) return;
  // The entry is rebuilt in place before the widgets are filled, so they read the new values and
  // other holders of the same pointer see them too. The approach selector follows last, if it was
  // ever made.
  _currentContent->Recreate();
  SetCurrentContent(_currentContent);
  if (engine::SceneObject* panel = _growthApproachSelector.Get())
    if (auto* selector = panel->GetComponent<IGrowthApproachSelector>()) selector->UpdatePanelList();
}

// --- growth panels -----------------------------------------------------------------------------

BaseSystem::UI::QoWindow* DetailViewPanel::WindowOf(engine::SceneObject* panel) {
  return panel ? panel->GetComponent<BaseSystem::UI::QoWindow>() : nullptr;
}

// A window can still count as open while an inactive parent hides it, so both states are tested.
bool DetailViewPanel::IsOpen(engine::SceneObject* panel) {
  BaseSystem::UI::QoWindow* window = WindowOf(panel);
  return window && panel->ActiveInHierarchy() && window->isOpen();
}

void DetailViewPanel::OpenWindow(engine::SceneObject* panel) { OpenPanel(WindowOf(panel)); }
void DetailViewPanel::CloseWindow(engine::SceneObject* panel) { ClosePanel(WindowOf(panel)); }

BaseSystem::UI::QoWindow* DetailViewPanel::growthApproachSelector() const { return WindowOf(_growthApproachSelector.Get()); }
BaseSystem::UI::QoWindow* DetailViewPanel::growthConfirmationPanel() const { return WindowOf(_growthConfirmationPanel.Get()); }
BaseSystem::UI::QoWindow* DetailViewPanel::enhancementConsole() const { return WindowOf(_enhancementConsole.Get()); }
BaseSystem::UI::QoWindow* DetailViewPanel::growingItemSelector() const { return WindowOf(_growingItemSelector.Get()); }
BaseSystem::UI::QoWindow* DetailViewPanel::growthResultPanel() const { return WindowOf(_growthResultPanel.Get()); }

engine::SceneObject* DetailViewPanel::PanelFor(engine::Ref<engine::SceneObject>& held, const char* templateName,
                                               engine::Transform* parent, bool& created) {
  // `created` is true only when this call made the panel. Callers use it to clear leftovers from a
  // reused panel; if creation fails it stays false and null is returned.
  created = false;
  if (!held) {
    held = OutGameManager::InstantiateTemplateObject(templateName, parent);
    created = static_cast<bool>(held);
  }
  return held.Get();
}

void DetailViewPanel::ShowInformation(bool show) {
  if (show) {
    OpenPanel(_STATUS_PANEL.Get());
    OpenPanel(_ABILITY_PANEL.Get());
    OpenPanel(_BUTTONS_ROOT.Get());
  } else {
    ClosePanel(_STATUS_PANEL.Get());
    ClosePanel(_ABILITY_PANEL.Get());
    ClosePanel(_BUTTONS_ROOT.Get());
  }
  // Showing the information again must not bring back arrows that a single owned asset keeps
  // hidden.
  if (_ARROW_BUTTONS) _ARROW_BUTTONS->SetActive(show && _showArrowFlg);
}

void DetailViewPanel::OpenGrowthApproachSelector(GrowthType growthType) {
  ShowInformation(false);
  bool created = false;
  engine::SceneObject* panel =
      PanelFor(_growthApproachSelector, TEMPLATE_TYPE::GrowthApproachSelector, GetTransform()->Parent(), created);
  auto* selector = panel ? panel->GetComponent<IGrowthApproachSelector>() : nullptr;
  if (selector) {
    // A reused panel still holds its last selection. Clearing comes before SetParams, since the
    // other order would wipe the new parameters.
    if (!created) selector->Clear();
    selector->SetParams(_currentContent, growthType);
  }
  OpenWindow(panel);
}

// Does not touch the approach selector, whereas OpenGrowingItemSelector closes it first; closing
// either panel opens the selector again.
void DetailViewPanel::OpenEnhancementConsole(const GrowthApproachData& row) {
  bool created = false;
  engine::SceneObject* panel =
      PanelFor(_enhancementConsole, TEMPLATE_TYPE::EnhancementConsole, GetTransform()->Parent(), created);
  if (auto* console = panel ? panel->GetComponent<IEnhancementConsole>() : nullptr) {
    if (!created) console->Clear();
    console->SetParams(row);
  }
  OpenWindow(panel);
}

// The row is not used: the item selector works from the current entry alone.
void DetailViewPanel::OpenGrowingItemSelector(const GrowthApproachData&) {
  CloseWindow(_growthApproachSelector.Get());
  bool created = false;
  engine::SceneObject* panel =
      PanelFor(_growingItemSelector, TEMPLATE_TYPE::GrowingItemSelector, GetTransform()->Parent(), created);
  if (auto* selector = panel ? panel->GetComponent<IGrowingItemSelector>() : nullptr) {
    if (!created) selector->ClearSelection();
    selector->SetParams(_currentContent);
  }
  OpenWindow(panel);
}

void DetailViewPanel::OpenGrowthConfirmationPanel(const GrowthApproachData& row) {
  bool created = false;
  engine::SceneObject* panel =
      PanelFor(_growthConfirmationPanel, TEMPLATE_TYPE::GrowthConfirmationPanel, OutGameManager::overlayCanvas(), created);
  if (auto* confirmation = panel ? panel->GetComponent<IGrowthConfirmationPanel>() : nullptr) {
    if (!created) confirmation->Clear();
    confirmation->SetParams(row);
  }
  OpenWindow(panel);
}

// For callers that fill the confirmation themselves: it is cleared and opened, but gets no row.
// The result is null if the panel could not be made.
BaseSystem::UI::QoWindow* DetailViewPanel::OpenGrowthConfirmationPanel() {
  bool created = false;
  engine::SceneObject* panel =
      PanelFor(_growthConfirmationPanel, TEMPLATE_TYPE::GrowthConfirmationPanel, OutGameManager::overlayCanvas(), created);
  if (auto* confirmation = panel ? panel->GetComponent<IGrowthConfirmationPanel>() : nullptr)
    if (!created) confirmation->Clear();
  OpenWindow(panel);
  return WindowOf(panel);
}

BaseSystem::UI::QoWindow* DetailViewPanel::OpenGrowthResultPanel() {
  CloseWindow(_growthConfirmationPanel.Get());
  CloseWindow(_growthApproachSelector.Get());
  // The icon list and the entry are refreshed before the result panel is made, so closing it
  // reveals the grown values.
  if (IconSelector* selector = SceneIconSelector()) selector->UpdateContentsList();
  UpdateCurrentContent();
  // Made anew on each call instead of going through PanelFor. The window is returned without being
  // opened here, so that is left to the caller.
  _growthResultPanel = OutGameManager::InstantiateTemplateObject(TEMPLATE_TYPE::GrowthResultPanel, GetTransform()->Parent());
  return WindowOf(_growthResultPanel.Get());
}

namespace {
template <class T>
T* PanelPart(const engine::Ref<engine::SceneObject>& panel) {
  return panel ? panel->GetComponent<T>() : nullptr;
}
}  // namespace

IGrowthApproachSelector* DetailViewPanel::approachSelector() const { return PanelPart<IGrowthApproachSelector>(_growthApproachSelector); }
IEnhancementConsole* DetailViewPanel::console() const { return PanelPart<IEnhancementConsole>(_enhancementConsole); }
IGrowingItemSelector* DetailViewPanel::itemSelector() const { return PanelPart<IGrowingItemSelector>(_growingItemSelector); }
IGrowthConfirmationPanel* DetailViewPanel::confirmation() const {
  return PanelPart<IGrowthConfirmationPanel>(_growthConfirmationPanel);
}
IGrowthResultPanel* DetailViewPanel::resultPanel() const { return PanelPart<IGrowthResultPanel>(_growthResultPanel); }

// Goes straight back to the information, because the confirmation and the approach selector were
// already closed when the result panel was made.
void DetailViewPanel::CloseGrowthResultPanel() {
  CloseWindow(_growthResultPanel.Get());
  ShowInformation(true);
}

// Steps back to whatever led to the confirmation, judged by the type and kind still selected in
// the approach selector. That selector must therefore keep its selection while the confirmation is
// up.
void DetailViewPanel::CloseGrowthConfirmationPanel() {
  CloseWindow(_growthConfirmationPanel.Get());
  auto* selector = _growthApproachSelector ? _growthApproachSelector->GetComponent<IGrowthApproachSelector>() : nullptr;
  if (!selector || !_currentContent) return;
  const GrowthType type = selector->selectedGrowthType();
  const GrowthKind kind = selector->selectedGrowthKind();
  auto reopenPreview = [this] {
    if (auto* items = _growingItemSelector ? _growingItemSelector->GetComponent<IGrowingItemSelector>() : nullptr)
      items->ReopenChangesPanel();
  };
  // Buddy enhancement and the soulbrand Fc kind return to the console; the two SB kinds return to
  // the item selector's changes panel. Awakening and amplification match no branch, so nothing is
  // reopened for them.
  if (type == GrowthType::Enhancement && _currentContent->isBuddy()) {
    OpenWindow(_enhancementConsole.Get());
  } else if (type == GrowthType::Enhancement && _currentContent->isSoulbrand()) {
    if (kind == GrowthKind::SoulbrandEnhancementFc) OpenWindow(_enhancementConsole.Get());
    else if (kind == GrowthKind::SoulbrandEnhancementSB) reopenPreview();
  } else if (type == GrowthType::Modification && kind == GrowthKind::SoulbrandModificationSB) {
    reopenPreview();
  }
}

void DetailViewPanel::CloseEnhancementConsole() {
  CloseWindow(_enhancementConsole.Get());
  OpenWindow(_growthApproachSelector.Get());
}

void DetailViewPanel::CloseGrowingItemSelector() {
  CloseWindow(_growingItemSelector.Get());
  OpenWindow(_growthApproachSelector.Get());
}

void DetailViewPanel::CloseGrowthApproachSelector() {
  ShowInformation(true);
  CloseWindow(_growthApproachSelector.Get());
}

bool DetailViewPanel::OnPressBack() {
  // Tested from the top of the stack down, and one press closes one panel. With a buddy's
  // confirmation up, the first press returns to the console, the second to the approach selector,
  // the third to the information, and the fourth returns true.
  if (IsOpen(_growthResultPanel.Get())) CloseGrowthResultPanel();
  else if (IsOpen(_growthConfirmationPanel.Get())) CloseGrowthConfirmationPanel();
  else if (IsOpen(_enhancementConsole.Get())) CloseEnhancementConsole();
  else if (IsOpen(_growingItemSelector.Get())) CloseGrowingItemSelector();
  else if (IsOpen(_growthApproachSelector.Get())) CloseGrowthApproachSelector();
  else return true;
  return false;
}

// --- stepping ----------------------------------------------------------------------------------

void DetailViewPanel::OnPressNext(int add) {
  // Hidden arrows block stepping as well, so ShowInformation(false) stops both presses and flicks.
  if (_ARROW_BUTTONS && _ARROW_BUTTONS->ActiveSelf()) SelectNextItem(add);
}

void DetailViewPanel::OnFlick(const BaseSystem::CustomEvents::FlickEventData& eventData) {
  if (!_ARROW_BUTTONS || !_ARROW_BUTTONS->ActiveSelf()) return;
  // A left flick moves forward and a right flick back, as if the next item were pulled in from the
  // right.
  if (eventData.isLeft()) SelectNextItem(1);
  else if (eventData.isRight()) SelectNextItem(-1);
}

void DetailViewPanel::SelectNextItem(int add) {
  IconSelector* selector = SceneIconSelector();
  if (!selector || !_currentContent) return;
  std::shared_ptr<CoreAssetContent> next = selector->GetNextContent(*_currentContent, add);
  // Entries are compared by value, so a step that lands on the same asset ends here without a
  // sound or a reload of the model.
  if (!next || (_prevContent && *next == *_prevContent)) return;
  _prevContent = next;
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(SE_STEP, static_cast<int>(Sound::PlayerID::SE3), true);
  // The old model is removed before the new entry is set, as SetCurrentContent itself does not
  // destroy it.
  if (_MAIN_VISUAL) _MAIN_VISUAL->DestroyModel(true);
  SetCurrentContent(next);
}

void DetailViewPanel::OnClose() {
  SlidePanel::OnClose();
  // The model is released on closing, while the entry stays in _currentContent.
  if (_MAIN_VISUAL) _MAIN_VISUAL->DestroyModel(true);
}

ENGINE_REGISTER_TYPE(DetailViewPanel);

}  // namespace OutGame::CoreAssets
