/*
 * Shows the outcome of a growth by copying old and new texts from the confirmation panel's
 * predicted rows into result lines. ShowChanges picks the rows by growth type and hands each to a
 * SetParams overload, and these end in the static one that fills a single line. Titles and
 * abilities come instead from the asset now selected in the detail panel. Once started, the panel
 * waits a frame, fits its upper part to the content and plays the level-up sound.
 */
#include "outgame/coreassets/GrowthResultPanel.h"

#include "app/GameDefine.h"
#include "app/sound/PlayerID.h"
#include "app/ISystemSoundPlayer.h"
#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "engine/ui/EventMethods.h"
#include "foundation/transform/ExRectTransform.h"
#include "outgame/coreassets/AbilityPanel.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "ui/ExpBar.h"

namespace OutGame::CoreAssets {

namespace {

using QoTextExtentions::ID2Text;
using BaseSystem::EngineExtensions::ExRectTransform;

// Null when the scene, its detail panel or the selection is absent; callers then fall back to
// default titles.
std::shared_ptr<CoreAssetContent> Current() {
  SceneCoreAssets* scene = SceneCoreAssets::instance();
  DetailViewPanel* detail = scene ? scene->detailViewPanel() : nullptr;
  return detail ? detail->currentContent() : nullptr;
}

engine::Text* TextOfChild(engine::Transform* at) {
  if (!at || at->ChildCount() == 0) return nullptr;
  return at->GetChild(0)->GetSceneObject()->GetComponent<engine::Text>();
}

void SetTitle(engine::Text* text, const char* label) {
  if (text) text->SetText(ID2Text::ToText(label));
}

}  // namespace

engine::Text* GrowthResultPanel::OldText(engine::SceneObject* go) { return go ? TextOfChild(go->GetTransform()) : nullptr; }

// Walks from the line to its first child, which holds the old text, then to that text's first
// child and to the first child of that one, which holds the new text. A missing step gives null.
engine::Text* GrowthResultPanel::NewText(engine::SceneObject* go) {
  engine::Text* old = OldText(go);
  if (!old || old->GetTransform()->ChildCount() == 0) return nullptr;
  return TextOfChild(old->GetTransform()->GetChild(0));
}

void GrowthResultPanel::SetParams(engine::SceneObject* go, const std::string& old, const std::string& now) {
  if (!go) return;
  // Filling a line is also what makes it visible; a line that isn't filled keeps the state it had.
  go->SetActive(true);
  if (engine::Text* text = OldText(go)) text->SetText(old);
  if (engine::Text* text = NewText(go)) {
    text->SetText(now);
    text->SetColor(engine::Color(GameDefine::SYSTEM::RiseParameterColor));
  }
}

void GrowthResultPanel::ShowChanges(const IGrowthConfirmationPanel& predicted, GrowthType growthType, bool withPassiveSkillRow) {
  // A row that was never predicted comes back null below, and its line is skipped.
  const GrowthChangesInfo* changes = predicted.changesInfo();
  if (!changes) return;
  switch (growthType) {
    case GrowthType::Enhancement:
      if (const auto* levelExp = changes->changesLevelExp()) SetParams(*levelExp, changes->changesHpApDp());
      // Needs both the caller's consent and a predicted row.
      if (withPassiveSkillRow)
        if (const auto* passive = changes->changesPassiveSkillLevel()) SetParams(*passive);
      break;
    case GrowthType::Amplification:
      if (const auto* skill = changes->changesSkillLevel()) SetParams(*skill);
      break;
    case GrowthType::Modification:
    case GrowthType::Awakening:
      if (const auto* evolution = changes->changesEvolutionLevel()) SetParams(*evolution);
      break;
    default: break;
  }
}

void GrowthResultPanel::SetParams(const GrowthChangesLevelExp& levelExp, const GrowthChangesHpApDp* hpApDp) {
  const auto current = Current();
  SetTitle(_TITLE1.Get(), current && current->isBuddy() ? "m_care_buddy" : "m_care_soulbrand");
  SetParams(_LEVEL.Get(), levelExp.nowLevelText(), levelExp.newLevelText());
  if (_EXP) {
    _EXP->SetActive(true);
    auto* bar = _EXP->GetComponentInChildren<QoUI::ExpBar>(true);
    if (bar && levelExp.expBar()) {
      bar->SetNewExp(levelExp.expBar()->newExp());
      // The current value is set to the new one as well, so the bar shows the finished state and
      // not a pending gain.
      bar->SetNowExp(levelExp.expBar()->newExp());
      bar->SetMaxExp(levelExp.expBar()->maxExp());
    }
  }
  // Without a level-up the HP, AP and DP lines aren't filled.
  if (!levelExp.isLevelUp() || !hpApDp) return;
  SetParams(_HP.Get(), hpApDp->nowHpText(), hpApDp->newHpText());
  SetParams(_AP.Get(), hpApDp->nowApText(), hpApDp->newApText());
  SetParams(_DP.Get(), hpApDp->nowDpText(), hpApDp->newDpText());
}

void GrowthResultPanel::SetParams(const GrowthChangesPassiveSkillLevel& passive) {
  SetParams(_WEAPON_PASSIVE_LEVEL.Get(), passive.nowLevelText(), passive.newLevelText());
}

// Opens the ability area and fills it from the selected asset. Settle later checks whether this
// area is active, so enhancement results, which don't come through here, don't open it.
void GrowthResultPanel::FillAbilities() {
  if (!_ABILITY_PANEL) return;
  _ABILITY_PANEL->GetSceneObject()->SetActive(true);
  if (const auto current = Current()) _ABILITY_PANEL->SetParamsCore(*current);
}

// A character fills the awakening line; anything else, a missing asset included, fills the
// modification line and gets the weapon titles.
void GrowthResultPanel::SetParams(const GrowthChangesEvolutionLevel& evolution) {
  const auto current = Current();
  const bool character = current && current->isCharacter();
  SetTitle(_TITLE1.Get(), character ? "m_cara_character" : "m_carm_soulbrand");
  SetTitle(_TITLE2.Get(), character ? "n_c_skill" : "n_g_skill");
  SetParams(character ? _AWAKENING_LEVEL.Get() : _MODIFICATION_LEVEL.Get(), evolution.nowLevelText(), evolution.newLevelText());
  SetParams(_LEVEL_LIMIT.Get(), evolution.nowLimitText(), evolution.newLimitText());
  FillAbilities();
}

void GrowthResultPanel::SetParams(const GrowthChangesSkillLevel& skill) {
  SetTitle(_TITLE1.Get(), "m_cara_buddy");
  SetParams(_BUDDY_SKILL_LEVEL.Get(), skill.nowLevelText(), skill.newLevelText());
  SetTitle(_TITLE2.Get(), "n_b_skill");
  FillAbilities();
}

// The routine outlives this call, so it is given a checked reference rather than a bare this.
engine::Routine GrowthResultPanel::OnStart() { return Settle(engine::Ref<GrowthResultPanel>(this)); }

engine::Routine GrowthResultPanel::Settle(engine::Ref<GrowthResultPanel> self) {
  // One frame, so that the layout has taken the filled lines into account.
  co_await engine::WaitForNextFrame{};
  // The panel may have been destroyed during the wait, and nothing of it may be touched then.
  if (!self) co_return;
  if (self->_UPPER && self->_UPPER_CONTENT) {
    // Content 300 high gives an upper part of 380. The ability area then starts at -380 and gets a
    // size delta of -380, which under vertically stretched anchors makes it 380 shorter than its
    // parent, so it fits below.
    const float height = self->_UPPER_CONTENT->GetRect().height + UPPER_MARGIN;
    ExRectTransform::SetSizeDeltaY(self->_UPPER.Get(), height);
    if (self->_ABILITY_PANEL && self->_ABILITY_PANEL->GetSceneObject()->ActiveSelf())
      if (auto* rect = dynamic_cast<engine::RectTransform*>(self->_ABILITY_PANEL->GetTransform())) {
        ExRectTransform::SetAnchoredPositionY(rect, -height);
        ExRectTransform::SetSizeDeltaY(rect, -height);
      }
  }
  // Played even when the layout references are unset, but skipped if no sound service is
  // registered.
  if (app::ISystemSoundPlayer* sound = app::ServiceSlot<app::ISystemSoundPlayer>::Get())
    sound->PlaySystemSE(SE_LEVEL_UP, static_cast<int>(Sound::PlayerID::SE_FIRST), true);
}

// Leaves through the scene's back step, the same route as cancelling the confirmation.
void GrowthResultPanel::OnClickOK() {
  if (SceneCoreAssets* scene = SceneCoreAssets::instance()) scene->OnPressBack();
}

ENGINE_REGISTER_TYPE(GrowthResultPanel);
ENGINE_REGISTER_EVENT_METHOD(GrowthResultPanel, OnClickOK);

}  // namespace OutGame::CoreAssets
