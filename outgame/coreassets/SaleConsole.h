/*
 * Declares the two halves of a sale, which meet at two points: the console hands its total to the
 * dialogue, and the dialogue calls back through _onCastDone when a sale is finished. Neither keeps
 * a list of the picked weapons, since that belongs to the scene's icon selector. The console's
 * numbers are therefore a running tally that SetSaleItem must be told about for each pick.
 */
#pragma once
// Selling weapons for fc from the weapon tab: the console counts the picks and their price,
// the dialogue lists them, warns of valuable ones and sends the sale.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"
#include "engine/Routine.h"
#include "outgame/coreassets/CoreAssetContent.h"
#include "ui/SlidePanel.h"
#include "ui/ZoomInPanel.h"

namespace engine {
class CanvasGroup;
class SceneObject;
class Selectable;
class Text;
class Transform;
}  // namespace engine

namespace OutGame::CoreAssets {

class SaleConsole : public BaseSystem::UI::SlidePanel {
 public:
  // A count of 3 reads "3 / 10". The 10 is plain text here, and the console itself does not stop
  // at it.
  static constexpr const char* COUNT_FORMAT = "{0} / 10";
  // Groups thousands and shows at least one digit: 1234567 reads "1,234,567" and 0 reads "0". The
  // dialogue uses the same format.
  static constexpr const char* SALES_FORMAT = "{0:#,0}";

  // +1 for a pick, -1 for a weapon put back; no target resets.
  void SetSaleItem(const CoreAssetContent* target, int add);
  void ResetParams();
  // Both buttons work only while the count is above 0. SetCount does not call this, so it has to
  // follow a change of the count.
  void UpdateButtonState();
  void OnClickReset() { ResetParams(); }
  void OnClickDecide();
  void OnCastDone();

  int32_t count() const { return _count; }
  void SetCount(int32_t value);
  int32_t sales() const { return _sales; }
  void SetSales(int32_t value);
  engine::Text* countsText() const { return _COUNTS.Get(); }
  engine::Text* salesText() const { return _SALES.Get(); }
  engine::Selectable* decideButton() const { return _DECIDE_BUTTON.Get(); }
  engine::Selectable* resetButton() const { return _RESET_BUTTON.Get(); }
  engine::CanvasGroup* canvasGroup() const { return _CANVAS_GROUP.Get(); }

  void SetReferences(engine::Text* counts, engine::Text* sales, engine::CanvasGroup* group, engine::Selectable* decide,
                     engine::Selectable* reset);

  static void DescribeFields(auto& f) {
    SlidePanel::DescribeFields(f);
    f.Field("_COUNTS", &SaleConsole::_COUNTS);
    f.Field("_SALES", &SaleConsole::_SALES);
    f.Field("_CANVAS_GROUP", &SaleConsole::_CANVAS_GROUP);
    f.Field("_DECIDE_BUTTON", &SaleConsole::_DECIDE_BUTTON);
    f.Field("_RESET_BUTTON", &SaleConsole::_RESET_BUTTON);
  }

 protected:
  void Awake() override;
  void OnOpen() override;
  void OnClose() override;

 private:
  engine::Ref<engine::Text> _COUNTS, _SALES;
  engine::Ref<engine::CanvasGroup> _CANVAS_GROUP;
  engine::Ref<engine::Selectable> _DECIDE_BUTTON, _RESET_BUTTON;
  // Both values may be set before the texts are shown, as Awake writes them out again.
  int32_t _count = 0;
  int32_t _sales = 0;
};

class SaleDialogue : public BaseSystem::UI::ZoomInPanel {
 public:
  // Rarity 3 and up, or a lower one that was grown at all.
  static bool IsValuable(const CoreAssetContent& content);

  // Rebuilds the icons from the current picks and turns the warning on if at least one is
  // valuable.
  void MakeContentsList();
  void OnClickDecide();
  // The cancel button: closes without selling.
  void OnClickCancel() { Close(); }
  // The same routine as the decide button starts, returned so that a caller can wait for it.
  engine::Routine CastSale();
  // Only the server call and the updates after it. Closing the dialogue and showing the notice are
  // left to CastSaleRoutine.
  engine::Routine CastSaleSoulbrand();

  int32_t sales() const { return _sales; }
  void SetSales(int32_t value);
  const std::function<void()>& onCastDone() const { return _onCastDone; }
  void SetOnCastDone(std::function<void()> callback) { _onCastDone = std::move(callback); }
  engine::Transform* iconsRoot() const { return _ICONS_ROOT.Get(); }
  engine::Text* alertText() const { return _ALERT_TEXT.Get(); }
  engine::Text* salesText() const { return _SALES.Get(); }
  // Whether the last sale call succeeded (none sent yet: false).
  bool lastSaleSucceeded() const { return _lastSaleSucceeded; }

  static void DescribeFields(auto& f) {
    ZoomInPanel::DescribeFields(f);
    f.Field("_ICONS_ROOT", &SaleDialogue::_ICONS_ROOT);
    f.Field("_CANCEL_BUTTON", &SaleDialogue::_CANCEL_BUTTON);
    f.Field("_DECIDE_BUTTON", &SaleDialogue::_DECIDE_BUTTON);
    f.Field("_ALERT_TEXT", &SaleDialogue::_ALERT_TEXT);
    f.Field("_SALES_ROOT", &SaleDialogue::_SALES_ROOT);
    f.Field("_SALES", &SaleDialogue::_SALES);
  }

 private:
  // Blocks input during the call, then closes the dialogue whether or not the sale succeeded.
  static engine::Routine CastSaleRoutine(engine::Ref<SaleDialogue> self);

  engine::Ref<engine::Transform> _ICONS_ROOT;
  engine::Ref<engine::Selectable> _CANCEL_BUTTON, _DECIDE_BUTTON;
  engine::Ref<engine::Text> _ALERT_TEXT;
  engine::Ref<engine::SceneObject> _SALES_ROOT;
  engine::Ref<engine::Text> _SALES;
  int32_t _sales = 0;
  // May be empty. It runs only after a successful sale.
  std::function<void()> _onCastDone;
  bool _lastSaleSucceeded = false;
};

}  // namespace OutGame::CoreAssets
