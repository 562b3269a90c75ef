/*
 * Lists the owned characters other than the avatar, lets the player toggle favourites and hands
 * the choice to the favourite record. StartAsync builds the rows, selects those whose ids the
 * record holds and wires the buttons. From then on favoriteList is the working copy: taps and
 * Reset change it in memory, and Save alone passes it on. The scroll view keeps selection marks of
 * its own, so the marks and the list have to change together.
 */
#include "outgame/basecamp/FavoriteSelectPanel.h"

#include <algorithm>
#include <memory>

#include "app/GameDefine.h"
#include "app/IHelpDialogManager.h"
#include "app/ServiceSlot.h"
#include "app/text/ID2Text.h"
#include "data/records/FavoriteRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/SceneObject.h"
#include "net/models/EntityUserCharacter.h"
#include "net/player/User.h"
#include "ui/CommonDialogue.h"
#include "ui/ItemContentData.h"
#include "ui/QoIcon.h"
#include "ui/QoWindow.h"

namespace OutGame {
namespace {

using Character = std::shared_ptr<Ostrel::Network::Models::EntityUserCharacter>;
using BaseSystem::UI::ScrollContent;

// Null while no record banker exists, so callers test the result before they load or save.
data::record::FavoriteRecord* Record() {
  return data::record::RecordBanker::IsExist() ? data::record::RecordBanker::Instance()->favoriteRecord() : nullptr;
}

// Gives 0 when the content yields no character, so callers need no null test of their own.
int32_t IdOf(const ScrollContent& data) {
  const Character* c = BaseSystem::UI::ScrollContentAs<Character>(data);
  return c && *c ? (*c)->mst_character_id : 0;
}

BaseSystem::UI::QoWindow* Window(engine::SceneObject* object) {
  return object->GetComponentInParent<BaseSystem::UI::QoWindow>(true);
}

}  // namespace

ENGINE_REGISTER_TYPE(FavoriteSelectPanel);

engine::Routine FavoriteSelectPanel::StartAsync() {
  engine::Ref<FavoriteSelectPanel> self(this);
  if (BaseSystem::UI::QoWindow* window = Window(GetSceneObject())) window->Open();
  std::vector<ScrollContent> rows;
  if (const auto& owned = Ostrel::Network::User::characters())
    for (const auto& [id, character] : *owned)
      if (character && character->mst_character_id != AVATAR_CHARACTER)
        rows.push_back(BaseSystem::UI::MakeScrollContent<Character>(character));
  // The limit equals the number of rows, so with 12 rows all 12 can be favourites at once.
  SetMaxSelections(static_cast<int>(rows.size()));
  // Emptied first, so that without a record the panel starts with no favourites and not with those
  // of an earlier start.
  favoriteList.clear();
  if (auto* record = Record()) favoriteList = record->GetFavoriteList();
  // A favourite the player does not own (the default 3 included) is kept but has no row.
  for (const ScrollContent& row : rows)
    if (std::find(favoriteList.begin(), favoriteList.end(), IdOf(row)) != favoriteList.end()) Select(row, false);
  auto shown = std::make_shared<bool>(false);
  if (_Animaiton) {
    using Type = BaseSystem::UI::ScrollItemDelayInAnimation::AnimationType;
    engine::Ref<BaseSystem::UI::ScrollItemDelayInAnimation> fade = _Animaiton;
    // The rows are swapped in by the fade-out's callback, and the fade-in starts only after that.
    // The callback holds its own copy of the rows and tests its references, because it can run
    // when this routine has moved on or the panel is gone.
    _Animaiton->StartAnimation(Type::DelayFadeOut, FADE_TIME, DELAY_TIME, false, [self, fade, rows, shown] {
      if (!self) return;
      self->SetContentsData(rows);
      *shown = true;
      if (fade) fade->StartAnimation(Type::DelayFadeIn, FADE_TIME, DELAY_TIME, false, nullptr);
    });
  } else {
    SetContentsData(rows);
    *shown = true;
  }
  co_await ScrollView::StartAsync();
  // The panel can be destroyed during the wait above; the members used below must not be touched
  // then.
  if (!self) co_return;
  // A short button list or an empty slot is passed over, so a layout may leave buttons out.
  auto bind = [&](size_t index, std::function<void()> action) {
    if (index < _Buttons.size() && _Buttons[index]) _Buttons[index]->onClick().AddListener(std::move(action));
  };
  bind(0, [self] {
    if (self) self->Reset();
  });
  bind(1, [self] {
    if (self) self->Save();
  });
  bind(2, [self] {
    if (!self) return;
    for (size_t i = 0; i < 2 && i < self->_Buttons.size(); ++i)
      if (self->_Buttons[i]) self->_Buttons[i]->SetInteractable(false);
  });
  if (auto* help = app::ServiceSlot<app::IHelpDialogManager>::Get())
    StartRoutine(help->Show(static_cast<int>(GameDefine::DisplayID::FavoriteCharacterSelect), 0));
}

void FavoriteSelectPanel::RefreshContents() { RefreshScroll(); }

void FavoriteSelectPanel::UpdateContent(engine::SceneObject* row, const ScrollContent& data) {
  if (!row) return;
  if (auto* icon = row->GetComponentInChildren<QoUI::QoIcon>(true))
    icon->SetParames(Outgame::ItemContentData(IdOf(data), GameDefine::MasterItemType::Characters, 0));
}

bool FavoriteSelectPanel::OnClickContent(engine::SceneObject*, const ScrollContent& data) {
  // The selection is read before the list view toggles the row, so the flag passed on is the old
  // state.
  OnSelectedContent(data, IsSelected(data));
  return true;
}

void FavoriteSelectPanel::OnSelectedContent(const ScrollContent& data, bool selected) {
  const int32_t id = IdOf(data);
  auto at = std::find(favoriteList.begin(), favoriteList.end(), id);
  // With {3, 5}, a tap on the selected row 5 leaves {3}, and a tap on the unselected row 7 then
  // gives {3, 7}. The search before the insertion keeps an id from being listed twice.
  if (selected) {
    if (at != favoriteList.end()) favoriteList.erase(at);
  } else if (at == favoriteList.end()) {
    favoriteList.push_back(id);
  }
}

void FavoriteSelectPanel::Reset() {
  // This also drops favourites that have no row. The record keeps its old list until Save, which
  // refuses an empty one, so a reset has to be followed by at least one choice.
  favoriteList.clear();
  ClearSelectedItemsAll();
  RefreshScroll();
}

bool FavoriteSelectPanel::Save() {
  using ::Utility::CommonDialogue;
  // Tested before anything is stored or closed, so the window stays open for another try.
  // Favourites without a row count here too.
  if (favoriteList.empty()) {
    CommonDialogue::Create(CommonDialogue::Type::Close, QoTextExtentions::ID2Text::ToText("m_favorite_error"), nullptr,
                           CommonDialogue::SE_TYPE::ERROR);
    return false;
  }
  if (auto* record = Record()) {
    record->UpdateFavoriteData(favoriteList);
    data::record::RecordBanker::Instance()->Save(record);
  }
  if (BaseSystem::UI::QoWindow* window = Window(GetSceneObject())) window->Close();
  CommonDialogue::Create(CommonDialogue::Type::OK, QoTextExtentions::ID2Text::ToText("m_favorite_save"), nullptr,
                         CommonDialogue::SE_TYPE::NORMAL);
  return true;
}

}  // namespace OutGame
