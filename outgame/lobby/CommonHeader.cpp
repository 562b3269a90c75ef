/*
 * Shows the player's rank, experience, currencies and stamina, and opens the shop and recovery
 * dialogues from its buttons. Update redraws only while _isDirty is set and a user is logged in.
 * UpdateUI clears the flag and sets it again while stamina recovers or the drawn value still has
 * to catch up, so the header animates without outside calls. SetSceneName and SetBaseCampMode
 * switch between the two layouts. NotifyStaminaRecovery stands apart and schedules a local
 * notification for the time stamina is full.
 */
#include "outgame/lobby/CommonHeader.h"

#include <algorithm>
#include <limits>

#include "app/TimeManager.h"
#include "app/notifications/LocalNotification.h"
#include "app/sound/SoundUtility.h"
#include "app/text/GameTextManager.h"
#include "app/text/ID2Text.h"
#include "data/master/MistressParameterUtility.h"
#include "data/records/OptionRecord.h"
#include "data/records/RecordBanker.h"
#include "engine/Debug.h"
#include "engine/ui/EventMethods.h"
#include "net/models/EntityUserCost.h"
#include "net/player/User.h"
#include "outgame/lobby/BadgeIconManager.h"
#include "outgame/lobby/LobbyRouter.h"
#include "outgame/lobby/OutGameManager.h"
#include "platform/text/CompositeFormat.h"
#include "ui/CommonDialogue.h"
#include "ui/QoUICommonResources.h"
#include "ui/QoWindow.h"
#include "ui/TEMPLATE_TYPE.h"

namespace OutGame {
namespace {

using Ostrel::Network::User;
using platform::text::FormatOrUnchanged;

// Holds a 64-bit result within the 32-bit range: 3,000,000,000 becomes 2,147,483,647 instead of
// wrapping to a negative number.
int32_t Clamped(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

void SetText(engine::Text* text, std::string value) {
  if (text) text->SetText(std::move(value));
}

}  // namespace

void CommonHeader::OnInitialize() {
  // Makes the first Update after login draw everything.
  _isDirty = true;
  _isHeader = true;
  // Starting from the real value keeps the bar from climbing up from 0 when the header appears.
  if (User::isLoggedIn()) _staminaForDisplay = User::stamina();
  CommonStatusBarBase::OnInitialize();
}

engine::Routine CommonHeader::StartAsync() {
  // The header may be destroyed while the routine waits, so it is checked through this reference
  // after every wait.
  engine::Ref<CommonHeader> self = this;
  while (!foundation::ComponentSingleton<app::GameTextManager>::IsExist() || !app::GameTextManager::Instance()->IsLoaded()) {
    co_await engine::WaitForNextFrame{};
    if (!self) co_return;
  }
  // The root is shown only once the game texts are loaded, so labels are not seen before their
  // text can be looked up.
  if (engine::SceneObject* root = self->_ROOT_PANEL.Get()) root->SetActive(true);
}

void CommonHeader::Update() {
  Process();
  // While nobody is logged in the flag stays set, and the redraw follows as soon as someone is.
  if (_isDirty && User::isLoggedIn()) UpdateUI();
}

void CommonHeader::UpdateUI() {
  // Cleared before the drawing, because the stamina part below may set it again for the next
  // frame.
  _isDirty = false;
  if (BadgeIconManager::IsExist()) BadgeIconManager::Instance()->RefreshAll();

  const int32_t rank = User::rank();
  SetText(_RANK.Get(), std::to_string(rank));

  if (QoUI::ExpBar* bar = _EXP_BAR.Get()) {
    // Below the rank limit the bar shows experience towards the next rank. At the limit there is
    // no next rank, so the same bar shows recovery points against their own limit.
    if (rank != User::rankLimit()) {
      bar->SetMaxExp(Ostrel::Param::MistressParameterUtility::GetUserRankExpRequiredForLevel(rank));
      bar->SetNewExp(User::exp());
      bar->SetNowExp(0);
      // Subtracted in 64 bits so that extreme values cannot overflow: a limit of 500 with 120
      // earned leaves 380.
      bar->SetNextValue(Clamped(int64_t{User::expLimit()} - User::exp()));
    } else {
      const int32_t limit = User::recoveryLimit();
      bar->SetMaxExp(limit);
      bar->SetNewExp(limit);
      bar->SetNowExp(User::recoveryPoint());
      bar->SetNextValue(Clamped(int64_t{limit} - User::recoveryPoint()));
    }
  }

  // The gem text takes User::coin() and the coin text takes User::fc(). The format groups
  // thousands, so 12345 reads "12,345" and 0 still reads "0".
  SetText(_TEXT_GEM.Get(), FormatOrUnchanged("{0:#,0}", User::coin()));
  SetText(_TEXT_COIN.Get(), FormatOrUnchanged("{0:#,0}", User::fc()));

  const bool recovering = User::RecoverStamina();
  // While stamina recovers the header redraws every frame, which keeps the count-down running.
  _isDirty = recovering;
  if (_TEXT_SP_NEXT) _TEXT_SP_NEXT->SetEnabled(recovering);

  const int32_t stamina = User::stamina();
  // Compared before the step below, so the redraw that reaches the target still asks for one more.
  // From 10 to 13 the redraws show 11, 12 and 13, and the fourth finds them equal and lets the
  // flag rest.
  _isDirty = _isDirty || _staminaForDisplay != stamina;
  // The drawn value climbs one point a redraw and drops at once.
  _staminaForDisplay = _staminaForDisplay < stamina ? _staminaForDisplay + 1 : stamina;

  const int32_t limit = User::staminaLimit();
  if (engine::Slider* bar = _SP_BAR.Get()) {
    bar->SetMinValue(0);
    bar->SetMaxValue(static_cast<float>(limit));
    bar->SetValue(static_cast<float>(_staminaForDisplay));
  }
  // Both numbers are padded to four digits, as in "0042 / 0120".
  SetText(_TEXT_SP.Get(), FormatOrUnchanged("{0:D4} / {1:D4}", _staminaForDisplay, limit));

  if (_TEXT_SP_NEXT && _TEXT_SP_NEXT->Enabled()) {
    // Without a time for the next point the text keeps its last content.
    if (const std::optional<platform::DateTime> rallyAt = User::spRallyAt()) {
      // One second is added so that the count-down reaches 00:00 as the point arrives.
      const platform::TimeSpan remaining =
          (*rallyAt - app::TimeManager::Now()) + platform::TimeSpan::FromSeconds(1);
      const char* separator = remaining.Milliseconds() < 500 ? ":" : " ";
      // With 2 minutes 5.3 seconds left, the added second gives 2:06.3 and the text reads "02:06";
      // the colon blinks each half second.
      _TEXT_SP_NEXT->SetText(FormatOrUnchanged("{0:00}{2}{1:00}", remaining.Minutes(), remaining.Seconds(), separator));
    }
  }
}

// Swaps the two layouts. The back button belongs to the common one, and the menu cannot be pressed
// in base camp mode.
void CommonHeader::SetBaseCampMode(bool isBaseCampMode) {
  if (_FOR_BASECAMP) _FOR_BASECAMP->SetActive(isBaseCampMode);
  if (_FOR_COMMON) _FOR_COMMON->SetActive(!isBaseCampMode);
  if (_BACK_BUTTON) _BACK_BUTTON->SetActive(!isBaseCampMode);
  engine::Selectable* menu = _GLOBAL_MENU.Get();
  engine::Image* image = menu ? menu->GetImage() : nullptr;
  if (isBaseCampMode) {
    if (image) {
      // The fill settings below take effect only on an image of the Filled type, so the type is
      // switched along with them.
      image->SetType(engine::Image::Type::Filled);
      image->SetFillMethod(engine::Image::FillMethod::Vertical);
      image->SetFillOrigin(1);
      image->SetFillAmount(kBaseCampMenuFill);
    }
    if (menu) menu->SetInteractable(false);
    if (_UI_MASK) _UI_MASK->SetEnabled(false);
  } else {
    // Going back to Sliced is enough to undo the partial fill, as that type ignores the fill
    // amount.
    if (image) image->SetType(engine::Image::Type::Sliced);
    if (menu) menu->SetInteractable(true);
  }
}

void CommonHeader::SetPlayerFace() {
  if (!_PLAYER_ICON || !QoUI::QoUICommonResources::IsExist()) return;
  const auto& faces = QoUI::QoUICommonResources::Instance()->playerFaces;
  if (faces.Length() == 0) return;
  // Index 0 is for Male and index 1 for every other value, so the list needs its sprites in that
  // order.
  _PLAYER_ICON->SetSprite(faces[User::gender() == GameDefine::GenderType::Male ? 0 : 1].Get());
}

void CommonHeader::SetSceneName(const std::string& name) {
  SetText(_SCENE_NAME.Get(), QoTextExtentions::ID2Text::ToText(name));
  // Naming a scene also returns to the common layout, so base camp mode has to be switched on
  // after this call.
  SetBaseCampMode(false);
}

void CommonHeader::OnClickGemButton() {
  Sound::SoundUtility::PlaySystemSE(SE_PLUS, Sound::PlayerID::SE2, true);
  OpenGemShopPanel();
}

void CommonHeader::OpenGemShopPanel() {
  auto* panel = OutGameManager::InstantiateTemplate<BaseSystem::UI::QoWindow>(TEMPLATE_TYPE::ShopMainPanel,
                                                                             OutGameManager::overlayCanvas());
  // The template may yield no panel; the tap then leaves a warning in the log and nothing opens.
  if (!panel) {
    engine::Debug::LogWarning("the gem shop cannot open: no shop panel was made");
    return;
  }
  LobbyRouter::Instance().initShopMenu(panel, 1, 0);
}

void CommonHeader::OnClickSpRecoveryButton() {
  Sound::SoundUtility::PlaySystemSE(SE_PLUS, Sound::PlayerID::SE2, true);
  // Stamina at or above the limit counts as full and gets a message instead of the recovery
  // dialogue.
  if (User::stamina() < User::staminaLimit()) {
    OpenSPRecoveryDialogue();
    return;
  }
  Utility::CommonDialogue::Create(Utility::CommonDialogue::Type::Close, QoTextExtentions::ID2Text::ToText("m_sp_max_message"),
                                  nullptr, Utility::CommonDialogue::SE_TYPE::ERROR);
}

void CommonHeader::OpenSPRecoveryDialogue() { LobbyRouter::Instance().openSPRecoveryDialogue(); }

// Schedules nothing unless the records exist, the player's notice option is on and the full time
// is known and still ahead.
void CommonHeader::NotifyStaminaRecovery(const Ostrel::Network::Models::EntityUserCost& userCost) {
  using data::record::RecordBanker;
  if (!RecordBanker::isExist()) return;
  const data::record::OptionRecord* option = RecordBanker::Instance()->optionRecord();
  if (!option || !option->Data().GetOptionItemFlag(data::record::OptionItemRecord::Notice)) return;
  if (!userCost.fulled_at) return;
  const platform::DateTime now = app::TimeManager::Now();
  // A time already reached would give a zero or negative delay.
  if (*userCost.fulled_at <= now) return;
  // Days, hours, minutes and seconds are separate parts of the span and are added up below: 1
  // hour, 2 minutes and 5.9 seconds make 3725. With less than a second left the delay is 0.
  const platform::TimeSpan span = *userCost.fulled_at - now;
  // Whole seconds; the part below a second is dropped.
  const int64_t seconds = int64_t{span.Seconds()} + MINUTES_TO_SECONDS * span.Minutes() +
                          HOURS_TO_SECONDS * span.Hours() + DAY_TO_SECONDS * int64_t{span.Days()};
  Utility::LocalNotification::Instance()->SetNotification(
      Utility::LocalNotification::NotificationType::RECOVERY,
      QoTextExtentions::ID2Text::ToText(Utility::LocalNotification::RECOVERY_TITLE),
      QoTextExtentions::ID2Text::ToText(Utility::LocalNotification::RECOVERY_MESSAGE), seconds);
}

ENGINE_REGISTER_TYPE(CommonHeader);
// The template's buttons reach these two handlers by name, so renaming a method also means
// changing the template.
ENGINE_REGISTER_EVENT_METHOD(CommonHeader, OnClickGemButton);
ENGINE_REGISTER_EVENT_METHOD(CommonHeader, OnClickSpRecoveryButton);

}  // namespace OutGame
