/*
 * Builds a login-bonus campaign's reward cells, loads its artwork and then plays the dialog
 * through to its closing. Construct computes a Layout once and keeps it in _layout; the later
 * steps read their scroll target and cell indexes from it. The dialog opens when the images are
 * loaded, or at once when the campaign has none. After opening, AnimationDone leads to the scroll,
 * OnTweenDone to today's cell, and OnGetDone to the tap prompt, whose callback closes the dialog.
 * Callbacks hold a Ref and test it, since the dialog can go while they are pending.
 */
#include "outgame/basecamp/NormalLoginBonusDialog.h"

#include <algorithm>
#include <utility>

#include "app/text/ID2Text.h"
#include "data/assetbundles/AssetBundleManager.h"
#include "data/master/MasterData.h"
#include "engine/Templates.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "outgame/lobby/OutGameManager.h"
#include "engine/SceneObject.h"

namespace OutGame {

using Ostrel::Network::Models::EntityGetLoginBonuses;

// The marks compare day numbers, while today and tomorrow are positions in the list. With days 1
// to 7 and count 3, cells 0 and 1 are marked as received, today is cell 2 and tomorrow is cell 3.
NormalLoginBonusDialog::Layout NormalLoginBonusDialog::LayoutFor(const std::vector<int32_t>& days, int32_t count) {
  Layout layout;
  const auto n = static_cast<int64_t>(days.size());
  for (int64_t i = 0; i < n; ++i) {
    Layout::Root root = Layout::Root::Scroll;
    // An odd number puts the extra cell in the lower row: 7 rewards give 3 up and 4 down.
    if (n == 1) root = Layout::Root::Center;
    else if (n <= _MAX_ITEM_NUM) root = i < n / 2 ? Layout::Root::Up : Layout::Root::Down;
    layout.parents.push_back(root);
    // Strictly less, so today's reward is still unmarked when its get animation starts.
    layout.got.push_back(days[static_cast<size_t>(i)] < count);
  }
  layout.scrollView = n > _MAX_ITEM_NUM;
  const bool inRange = count >= 1 && count <= n;
  if (n > _MAX_ITEM_NUM) {
    // Today's row at the top, but never past the point where the last two rows fill the view.
    const int64_t today = std::clamp<int64_t>(count, 1, n) - 1;
    // Integer division turns a cell index into a row. With 30 rewards and count 13, min(20, 12) /
    // 5 gives row 2; with count 30, min(20, 29) / 5 stops at row 4.
    layout.rootScrollPositionCol = static_cast<int32_t>(std::min<int64_t>(n - _MAX_ITEM_NUM, today) / kGridColumns);
    layout.tweenTime = _SCROLL_TIME;
  }
  // Row 2 gives y = 380. With ten rewards or fewer the row is still -1 and the target is -190, but
  // no cell sits on the scroll root then, so none moves with it.
  layout.tweenTo = engine::Vector3{0, _SCROLL_ITEM_Y * static_cast<float>(layout.rootScrollPositionCol), 0};
  if (inRange) {
    layout.today = count - 1;
    // On the last day there is no next cell, and tomorrow stays empty.
    if (count < n) layout.tomorrow = count;
  }
  return layout;
}

std::string NormalLoginBonusDialog::PeriodText(const EntityGetLoginBonuses& data) {
  using QoTextExtentions::ID2Text;
  std::string text = ID2Text::ToText(CAMPAIGN_LABEL) + "\n";
  if (data.closed_at) {
    // A campaign without an opening time shows just "~" and the end.
    const std::string from = data.opened_at ? ID2Text::ToText(*data.opened_at) : std::string();
    const std::string to = ID2Text::ToText(data.closed_at->AddSeconds(-60));
    text += ID2Text::ToFormattedString(FINISH_TIME_LABEL, from + "~" + to);
  }
  return text;
}

void NormalLoginBonusDialog::Awake() {
  LoginBonusDialog::Awake();
  // The cell template lives in the dialog; only its clones show.
  if (_ITEM_TEMPLATE) _ITEM_TEMPLATE->SetActive(false);
}

engine::RectTransform* NormalLoginBonusDialog::RootOf(Layout::Root root) const {
  switch (root) {
    case Layout::Root::Center: return _ROOT_CENTER.Get();
    case Layout::Root::Up: return _ROOT_UP.Get();
    case Layout::Root::Down: return _ROOT_DOWN.Get();
    case Layout::Root::Scroll: return _ROOT_SCROLL.Get();
  }
  return nullptr;
}

// Without login data the id and the count are both 0, so no cell becomes today's and no get
// animation plays.
void NormalLoginBonusDialog::Construct() {
  const int32_t id = _loginBonusData ? _loginBonusData->login_bonus_id : 0;
  const int32_t count = _loginBonusData ? _loginBonusData->count : 0;
  std::shared_ptr<Master::mst_login_bonuses> campaign;
  if (auto table = Master::MasterData::LoginBonuses()) campaign = table->Get(id);
  Master::RowList<Master::mst_login_bonus_rewards> rewards;
  if (auto table = Master::MasterData::LoginBonusRewards()) rewards = table->Get(id);
  ImageRows images;
  if (auto table = Master::MasterData::LoginBonusImages()) images = table->Get(id);
  // Null rows go before the layout is made: the loops below dereference each row, and _layout and
  // _items share the index of rewards.
  std::erase(rewards, nullptr);
  std::erase(images, nullptr);

  std::vector<int32_t> days;
  for (const auto& reward : rewards) days.push_back(reward->day);
  _layout = LayoutFor(days, count);
  _items.clear();
  for (size_t i = 0; i < rewards.size(); ++i) {
    engine::RectTransform* parent = RootOf(_layout.parents[i]);
    LoginBonusItem* item = nullptr;
    if (_ITEM_TEMPLATE && parent) {
      engine::SceneObject* cell = engine::Instantiate(_ITEM_TEMPLATE.Get(), parent, false);
      cell->SetActive(true);
      item = cell->GetComponent<LoginBonusItem>();
    }
    // An entry is added even when no cell could be made, so _layout.today and _layout.tomorrow
    // stay valid indexes into _items.
    _items.emplace_back(item);
    if (!item) continue;
    const auto& reward = *rewards[i];
    item->SetData({reward.item_type, reward.each_id, reward.amount, reward.day, static_cast<bool>(_layout.got[i])});
  }
  if (_SCROLL_VIEW) _SCROLL_VIEW->SetActive(_layout.scrollView);

  // A campaign the tables lack shows no period.
  const bool showPeriod = campaign && campaign->time_show_flg && _loginBonusData;
  // PeriodText needs the login data, so it is called just when showPeriod has confirmed that the
  // data exists.
  ShowPeriod(showPeriod, showPeriod ? PeriodText(*_loginBonusData) : std::string());

  // Slots start hidden because LoadBackGround shows the ones it fills. Slot 0, the background, is
  // switched on again right away.
  for (const auto& image : _IMAGE_LIST)
    if (image) image->GetSceneObject()->SetActive(false);
  if (!_IMAGE_LIST.empty() && _IMAGE_LIST[0]) _IMAGE_LIST[0]->GetSceneObject()->SetActive(true);

  if (!images.empty()) {
    StartRoutine(LoadBackGround(engine::Ref<NormalLoginBonusDialog>(this), std::move(images)));
  } else {
    Open();
  }
}

void NormalLoginBonusDialog::ShowPeriod(bool show, const std::string& text) {
  engine::SceneObject* back = _DAY_BACK.Get();
  if (!back) return;
  if (!show) {
    back->SetActive(false);
    return;
  }
  auto texts = back->GetComponentsInChildren<engine::Text>(true);
  if (!texts.empty()) texts.front()->SetText(text);
  back->SetActive(true);
}

// Static, with the dialog as a Ref and the rows by value, so the routine can outlive the dialog.
// It waits for the loads even when the dialog has gone, and gives the bundle references back after
// that.
engine::Routine NormalLoginBonusDialog::LoadBackGround(engine::Ref<NormalLoginBonusDialog> self, ImageRows rows) {
  using AssetBundles::AssetBundleManager;
  std::vector<std::shared_ptr<AssetBundles::AssetBundleLoadAssetOperation>> loads;
  for (const auto& row : rows)
    loads.push_back(AssetBundleManager::LoadAssetAsync(BACKGROUND_BUNDLE, row->file_name, engine::AssetTypeQuery::Of<engine::Sprite>()));
  // Every load took one reference of the bundle: each gives its own back, shown, skipped or
  // failed, also when the dialog went meanwhile.
  struct Release {
    size_t count;
    ~Release() {
      for (size_t i = 0; i < count; ++i) AssetBundles::AssetBundleManager::UnloadAssetBundle(BACKGROUND_BUNDLE, false);
    }
  } release{rows.size()};
  // A null operation counts as finished; otherwise the wait would never end.
  auto pending = [&loads] {
    return std::any_of(loads.begin(), loads.end(), [](const auto& load) { return load && !load->IsDone(); });
  };
  while (pending()) co_await engine::WaitForNextFrame{};
  if (!self) co_return;
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& row = *rows[i];
    // The row's type is the slot index. It must lie within 0 to 4 and within the images the
    // template really has.
    if (row.type < 0 || row.type >= kImageSlots || static_cast<size_t>(row.type) >= self->_IMAGE_LIST.size()) continue;
    engine::Image* image = self->_IMAGE_LIST[static_cast<size_t>(row.type)].Get();
    if (!image) continue;
    float channels[3] = {1, 1, 1};
    // Channels come as 0 to 255, and absent ones stay at 1: {255, 51} gives 1, 0.2, 1. Alpha is
    // fixed at 1.
    for (size_t c = 0; c < 3 && c < row.color.size(); ++c) channels[c] = static_cast<float>(row.color[c]) / 255.0F;
    const engine::Color color{channels[0], channels[1], channels[2], 1};
    image->SetSprite(loads[i] ? loads[i]->GetAsset<engine::Sprite>() : nullptr);
    if (row.type == 0) {
      image->SetColor(color);
      // Cover the overlay canvas at the background's own aspect.
      auto* canvas = dynamic_cast<engine::RectTransform*>(OutGameManager::overlayCanvas());
      if (canvas) {
        const engine::Rect area = canvas->GetRect();
        // The aspect is 1.475. A 1920 x 1080 canvas keeps its width and gets a height of about
        // 1302; a 1200 x 900 one would reach just 814, so the height becomes 900 and the width
        // 1327.5.
        const float aspect = _BG_WIDTH / _BG_HEIGHT;
        float width = area.width;
        float height = width / aspect;
        if (area.height > height) {
          height = area.height;
          width = aspect * height;
        }
        if (auto* rect = dynamic_cast<engine::RectTransform*>(image->GetSceneObject()->GetTransform()))
          rect->SetSizeDelta(engine::Vector2{width, height});
      }
    } else {
      // Comes after SetSprite, since the native size is taken from the sprite.
      image->SetNativeSize();
      image->SetColor(color);
    }
    image->GetSceneObject()->SetActive(true);
  }
  self->Open();
}

engine::Routine NormalLoginBonusDialog::OnStart() {
  if (_ROOT_SCROLL) _ROOT_SCROLL->SetAnchoredPosition(engine::Vector2{0, 0});
  co_await engine::WaitForNextFrame{};
}

void NormalLoginBonusDialog::AnimationDone(bool isClose) {
  if (!isClose) {
    engine::Ref<NormalLoginBonusDialog> self(this);
    auto done = [self] {
      if (self) self->OnTweenDone();
    };
    if (_SCROLL_MOVE) {
      _SCROLL_MOVE->StartTween(_ROOT_SCROLL.Get(), _layout.tweenTime, engine::Vector3{0, 0, 0}, _layout.tweenTo, done);
    } else {
      done();
    }
    return;
  }
  engine::Ref<NormalLoginBonusDialog> self(this);
  if (_closeCallBack) {
    // Called through a copy: the callback may destroy the dialog, and the member function object
    // with it.
    auto callback = _closeCallBack;
    callback();
  }
  // When the callback has already removed the dialog, members must not be touched any more.
  if (!self) return;
  engine::Destroy(GetSceneObject());
  for (engine::RectTransform* root : {_ROOT_UP.Get(), _ROOT_DOWN.Get(), _ROOT_CENTER.Get()})
    if (root)
      for (int i = 0; i < root->ChildCount(); ++i) engine::Destroy(root->GetChild(i)->GetSceneObject());
}

// Without a cell for today the chain goes straight on, so the prompt is reached for an
// out-of-range count too.
void NormalLoginBonusDialog::OnTweenDone() {
  LoginBonusItem* today = _layout.today ? _items[static_cast<size_t>(*_layout.today)].Get() : nullptr;
  if (!today) {
    OnGetDone();
    return;
  }
  engine::Ref<NormalLoginBonusDialog> self(this);
  today->PlayGetAnim([self] {
    if (self) self->OnGetDone();
  });
}

void NormalLoginBonusDialog::OnGetDone() {
  if (_layout.tomorrow)
    if (LoginBonusItem* tomorrow = _items[static_cast<size_t>(*_layout.tomorrow)].Get()) tomorrow->PlayFrameAnim();
  engine::Ref<NormalLoginBonusDialog> self(this);
  // A dialog without a prompt closes itself here, as nothing else in this chain would.
  if (_TAP_WAIT) {
    _TAP_WAIT->Enable([self] {
      if (self) self->Close();
    });
  } else {
    Close();
  }
}

ENGINE_REGISTER_TYPE(NormalLoginBonusDialog);

}  // namespace OutGame
