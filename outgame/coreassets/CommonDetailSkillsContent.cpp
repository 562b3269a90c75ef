/*
 * Builds the skill list of the detail dialog by cloning headline, row and line templates under one
 * parent. SetParams first settles the item case, which shows a title and a description, and
 * otherwise picks the parent: the scroll area's content for long lists, this object's own
 * transform for short ones. The type then decides which headlines appear and how each list is
 * drawn. Order of calls is order on screen, since clones are added one after another.
 */
#include "outgame/coreassets/CommonDetailSkillsContent.h"

#include "app/text/ID2Text.h"
#include "engine/Templates.h"
#include "engine/SceneObject.h"
#include "engine/ui/Scrollbar.h"

namespace OutGame {
namespace {

using QoTextExtentions::ID2Text;
using Icon = CommonDetailSkillParamContent::ICON_TYPE;
using GameDefine::MasterItemType;

// Switches the copy on, so the template itself can stay inactive in the scene.
template <class T>
T* Clone(const T* original, engine::Transform* parent) {
  if (!original) return nullptr;
  T* copy = engine::Instantiate(original, parent);
  if (copy) copy->GetSceneObject()->SetActive(true);
  return copy;
}

// The object to show or hide for a text: its parent, or the text's own object when it has no
// parent.
engine::SceneObject* RowOf(engine::Component* text) {
  if (!text) return nullptr;
  engine::Transform* parent = text->GetTransform()->Parent();
  return parent ? parent->GetSceneObject() : text->GetSceneObject();
}

}  // namespace

CommonDetailHeadline* CommonDetailSkillsContent::AddHeadline(engine::Transform* parent, const char* title,
                                                             std::optional<int32_t> level) {
  CommonDetailHeadline* headline = Clone(headlineTemplate.Get(), parent);
  if (headline) headline->SetParams(ID2Text::ToText(title), level);
  return headline;
}

// With separated set, lines go between rows and not around them: three skills give two lines. With
// slotted set, a row receives its position as slot, 0 for the first; otherwise each row gets 0.
void CommonDetailSkillsContent::AddRows(engine::Transform* parent, const SkillList& skills, Icon type, bool separated,
                                        bool slotted) {
  int32_t index = 0;
  for (const auto& skill : skills) {
    if (separated && index > 0 && lineTemplate) {
      if (engine::SceneObject* line = engine::Instantiate(lineTemplate.Get(), parent)) line->SetActive(true);
    }
    if (CommonDetailSkillParamContent* row = Clone(skillTemplate.Get(), parent))
      row->SetParams(skill, type, slotted ? index : 0);
    ++index;
  }
}

void CommonDetailSkillsContent::SetParams(const ui::CommonDetailContentData& data) {
  engine::SceneObject* itemRow = RowOf(itemText.Get());
  if (itemRow) itemRow->SetActive(data.isItem);
  if (data.isItem) {
    CommonDetailHeadline* headline = AddHeadline(GetTransform(), ITEM_TITLE, std::nullopt);
    if (itemText) itemText->SetText(data.description);
    // The item row exists before the headline is made, so it is moved to the index after it to
    // stand below its title.
    if (itemRow && headline)
      itemRow->GetTransform()->SetSiblingIndex(headline->GetTransform()->GetSiblingIndex() + 1);
    return;
  }
  // Counts skills, not headlines or lines: 2 + 2 stays in the plain list, 2 + 3 scrolls.
  const bool scrolled = data.burstOrPerson.size() + data.abilityOrLink.size() > static_cast<std::size_t>(MAX_CONTENT);
  if (detailsScroll) detailsScroll->GetSceneObject()->SetActive(scrolled);
  engine::Transform* parent = GetTransform();
  // Falls back to the plain parent if the scroll area or its content is unbound.
  if (scrolled && detailsScroll && detailsScroll->Content()) parent = detailsScroll->Content();
  switch (data.type) {
    case MasterItemType::Weapons:
      AddHeadline(parent, GOD_BURST_SKILL, std::nullopt);
      AddRows(parent, data.burstOrPerson, Icon::ABILITY, false, false);
      // A weapon without link skills gets no link headline, while the burst headline above is
      // added even for an empty list.
      if (!data.abilityOrLink.empty()) {
        AddHeadline(parent, GOD_LINK_SKILL, data.linkLevel);
        AddRows(parent, data.abilityOrLink, Icon::LINK, true, true);
      }
      break;
    case MasterItemType::Buddies:
      // For buddies the headline's level is exLevel, and their skills come from abilityOrLink.
      AddHeadline(parent, DIVIDER_SKILL, data.exLevel);
      AddRows(parent, data.abilityOrLink, Icon::DIVIDER, false, false);
      break;
    case MasterItemType::Characters:
      // For characters burstOrPerson holds the personal skills, and their headline is left out
      // when there are none.
      if (!data.burstOrPerson.empty()) {
        AddHeadline(parent, PERSONAL_SKILL, std::nullopt);
        AddRows(parent, data.burstOrPerson, Icon::PERSONAL, true, false);
      }
      AddHeadline(parent, CHARA_SKILL, std::nullopt);
      AddRows(parent, data.abilityOrLink, Icon::ABILITY, true, false);
      break;
    default: break;
  }
}

// Does nothing without a scroll area; the bar itself is optional.
void CommonDetailSkillsContent::SetScrollValue(float value) {
  if (!detailsScroll) return;
  if (detailsScroll->VerticalScrollbar()) detailsScroll->VerticalScrollbar()->SetValue(value);
  // The bar does not drive the area here, so the content is moved with it.
  detailsScroll->SetVerticalNormalizedPosition(value);
}

ENGINE_REGISTER_TYPE(CommonDetailSkillsContent);

}  // namespace OutGame
