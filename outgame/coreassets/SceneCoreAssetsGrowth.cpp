// The growth the confirmation panel decides: its server call, the growth motion, the result
// panel filled from the predicted rows, and the header refresh.
#include "app/sound/PlayerID.h"
#include "app/sound/SoundUtility.h"
#include "engine/SceneObject.h"
#include "engine/Templates.h"
#include "engine/animation/Animator.h"
#include "net/gameserver/api/Buddies.h"
#include "net/gameserver/api/Characters.h"
#include "net/gameserver/api/Weapons.h"
#include "outgame/coreassets/DetailViewPanel.h"
#include "outgame/coreassets/IGrowthPanels.h"
#include "outgame/coreassets/SceneCoreAssets.h"
#include "outgame/lobby/CommonHeader.h"
#include "outgame/lobby/OutGameManager.h"

namespace OutGame::CoreAssets {

namespace {

void MarkHeaderDirty() {
  if (CommonHeader::IsExist()) CommonHeader::instance()->SetIsDirty(true);
}

// The call's object lives for the routine's wait only; it is disposed however the wait ends.
template <class Call>
struct DisposeOnExit {
  // Held by reference, so the guard must be declared after the call: locals are destroyed in
  // reverse order, and Dispose then still finds the call alive.
  Call& call;
  ~DisposeOnExit() { call.Dispose(); }
};

}  // namespace

// A motion's position is its growth type's value, because GrowRoutine uses that value as the
// index. Reordering the vector would play the wrong motion.
void SceneCoreAssets::SetMotions(const std::vector<engine::SceneObject*>& motions) {
  _MOTIONS = engine::RefList<engine::SceneObject>(motions.size());
  for (size_t i = 0; i < motions.size(); ++i) _MOTIONS[i] = motions[i];
}

// Picks the server routine for the selected growth type and hands it to GrowRoutine, which adds
// the steps common to all four: motion, result panel and header refresh. Without a detail panel or
// selector nothing starts.
void SceneCoreAssets::Grow() {
  DetailViewPanel* detail = detailViewPanel();
  IGrowthApproachSelector* selector = detail ? detail->approachSelector() : nullptr;
  if (!selector) return;
  const auto& content = detail->currentContent();
  switch (selector->selectedGrowthType()) {
    case GrowthType::Enhancement:
      // Enhancement covers two kinds of entry: a buddy goes to EnhanceBuddy, and everything else,
      // including absent content, goes to EnhanceSoulbrand.
      StartRoutine(GrowRoutine(content && content->isBuddy() ? EnhanceBuddy() : EnhanceSoulbrand()));
      break;
    case GrowthType::Modification: StartRoutine(GrowRoutine(ModifySoulbrand())); break;
    case GrowthType::Amplification: StartRoutine(GrowRoutine(AmplifyBuddy())); break;
    case GrowthType::Awakening: StartRoutine(GrowRoutine(AwakenCharacter())); break;
    default: break;
  }
}

engine::Routine SceneCoreAssets::GrowRoutine(engine::Routine call) {
  engine::Ref<SceneCoreAssets> self(this);
  // Cleared before the call, since only EnhanceSoulbrand sets it; otherwise a level change from an
  // earlier growth would show up in this result.
  _isPassiveSkillLevelChanged = false;
  co_await StartRoutine(std::move(call));
  if (!self) co_return;
  DetailViewPanel* detail = detailViewPanel();
  IGrowthApproachSelector* selector = detail ? detail->approachSelector() : nullptr;
  if (!selector) co_return;
  // Kept in a local across the motion, so the motion and the result panel work with the same type
  // even if the selection changes meanwhile.
  const GrowthType type = selector->selectedGrowthType();
  // A negative type turns into a very large index through the cast to size_t, so the single
  // comparison below rejects it along with types beyond the last motion.
  const auto index = static_cast<size_t>(static_cast<int32_t>(type));
  if (index < _MOTIONS.size()) co_await StartRoutine(ShowMotion(_MOTIONS[index].Get()));
  // The panel is fetched again because it may have gone during the motion; the earlier pointer
  // must not be used after the wait.
  if (!self || !(detail = detailViewPanel())) co_return;
  detail->OpenGrowthResultPanel();
  // The rows shown come from the confirmation panel's prediction, not from the server's reply.
  // Only the passive skill flag is taken from the reply.
  IGrowthConfirmationPanel* predicted = detail->confirmation();
  IGrowthResultPanel* result = detail->resultPanel();
  const bool known = type == GrowthType::Enhancement || type == GrowthType::Modification ||
                     type == GrowthType::Amplification || type == GrowthType::Awakening;
  if (predicted && result && known)
    result->ShowChanges(*predicted, type, type == GrowthType::Enhancement && _isPassiveSkillLevelChanged);
  MarkHeaderDirty();
}

engine::Routine SceneCoreAssets::EnhanceBuddy() {
  using Ostrel::Network::Api::Buddies::LevelUp;
  DetailViewPanel* detail = detailViewPanel();
  const auto content = detail ? detail->currentContent() : nullptr;
  IGrowthApproachSelector* selector = detail ? detail->approachSelector() : nullptr;
  IEnhancementConsole* console = detail ? detail->console() : nullptr;
  // Decides which cost is sent, with FC as the choice when there is no selector. The other amount
  // stays 0: with byFc false and a console number of 30, use_fc is 0 and use_exp is 30.
  const bool byFc = !selector || selector->selectedGrowthKind() == GrowthKind::BuddyEnhancementFc;
  LevelUp::Request request;
  request.buddy_id = content ? content->id() : std::string();
  request.use_fc = byFc && console ? console->consumptionFc() : 0;
  request.use_exp = !byFc && console ? console->number() : 0;
  LevelUp call(std::move(request));
  DisposeOnExit<LevelUp> dispose{call};
  co_await call;
  // Needs no check that the scene is still alive, as MarkHeaderDirty is a free function and no
  // member is touched after the wait.
  if (call.IsSuccess()) MarkHeaderDirty();
}

engine::Routine SceneCoreAssets::EnhanceSoulbrand() {
  using Ostrel::Network::Api::Weapons::LevelUp;
  // Needed here because the routine writes a member of the scene after its wait.
  engine::Ref<SceneCoreAssets> self(this);
  DetailViewPanel* detail = detailViewPanel();
  const auto content = detail ? detail->currentContent() : nullptr;
  IGrowthApproachSelector* selector = detail ? detail->approachSelector() : nullptr;
  IEnhancementConsole* console = detail ? detail->console() : nullptr;
  IGrowingItemSelector* items = detail ? detail->itemSelector() : nullptr;
  // Read before the call, so that the old level is at hand when the reply arrives. An entry
  // without soulbrand data counts as level 0.
  const int32_t passiveBefore = content && content->soulbrand() ? content->soulbrand()->passive_skill_level : 0;
  const bool byFc = !selector || selector->selectedGrowthKind() == GrowthKind::SoulbrandEnhancementFc;
  LevelUp::Request request;
  request.weapon_id = content ? content->id() : std::string();
  request.use_fc = byFc && console ? console->consumptionFc() : 0;
  // Material weapons go into the request only when FC is not the chosen cost; otherwise the list
  // keeps its default.
  if (!byFc) request.material_weapon_ids = items ? items->selectedWeaponIds() : std::vector<std::string>();
  LevelUp call(std::move(request));
  DisposeOnExit<LevelUp> dispose{call};
  co_await call;
  if (!self) co_return;
  const auto& reply = call.GetResponseData();
  const auto& weapon = reply && reply->message ? reply->message->weapon : nullptr;
  // True only for a rise: 3 before and 4 in the reply sets it, while an equal level or a reply
  // without a weapon leaves it false.
  _isPassiveSkillLevelChanged = weapon && weapon->passive_skill_level > passiveBefore;
}

engine::Routine SceneCoreAssets::ModifySoulbrand() {
  using Ostrel::Network::Api::Weapons::GrowLevelUp;
  DetailViewPanel* detail = detailViewPanel();
  const auto content = detail ? detail->currentContent() : nullptr;
  IGrowingItemSelector* items = detail ? detail->itemSelector() : nullptr;
  GrowLevelUp::Request request;
  request.weapon_id = content ? content->id() : std::string();
  std::vector<std::string> picked = items ? items->selectedWeaponIds() : std::vector<std::string>();
  // The request takes a single material, so just the first picked weapon is sent, or an empty id
  // when none is picked.
  request.material_weapon_id = picked.empty() ? std::string() : picked.front();
  GrowLevelUp call(std::move(request));
  DisposeOnExit<GrowLevelUp> dispose{call};
  co_await call;
}

engine::Routine SceneCoreAssets::AmplifyBuddy() {
  using Ostrel::Network::Api::Buddies::SkillLevelUp;
  DetailViewPanel* detail = detailViewPanel();
  const auto content = detail ? detail->currentContent() : nullptr;
  IGrowthConfirmationPanel* confirmation = detail ? detail->confirmation() : nullptr;
  SkillLevelUp::Request request;
  request.buddy_id = content ? content->id() : std::string();
  request.mst_item_grow_id = confirmation ? confirmation->growthItemID() : 0;
  SkillLevelUp call(std::move(request));
  DisposeOnExit<SkillLevelUp> dispose{call};
  co_await call;
}

engine::Routine SceneCoreAssets::AwakenCharacter() {
  using Ostrel::Network::Api::Characters::GrowUp;
  DetailViewPanel* detail = detailViewPanel();
  const auto content = detail ? detail->currentContent() : nullptr;
  IGrowthConfirmationPanel* confirmation = detail ? detail->confirmation() : nullptr;
  GrowUp::Request request;
  // Characters are addressed by their master id, unlike buddies and weapons, whose requests carry
  // content->id().
  request.character_id = content ? content->masterID() : 0;
  const int32_t item = confirmation ? confirmation->growthItemID() : 0;
  // An item id of 0 means no material, and the field is then left unset instead of being sent as
  // 0.
  if (item != 0) request.material_id = item;
  GrowUp call(std::move(request));
  DisposeOnExit<GrowUp> dispose{call};
  co_await call;
}

engine::Routine SceneCoreAssets::ShowMotion(engine::SceneObject* motion) {
  // Played before the null check, so a growth type without a motion object still has its sound.
  Sound::SoundUtility::PlaySystemSE("SE_SYS_CARD2", Sound::PlayerID::SE2, true);
  if (!motion) co_return;
  engine::Transform* canvas = OutGameManager::IsExist() && OutGameManager::instance()->canvas()
                                  ? OutGameManager::instance()->canvas()->GetTransform()
                                  : nullptr;
  // The routine owns this copy and destroys it at the end. The Ref shows whether something else
  // has destroyed it during the wait, for example along with the canvas.
  engine::Ref<engine::SceneObject> instance(engine::Instantiate(motion, canvas, false));
  engine::Ref<engine::Animator> animator(instance ? instance->GetComponent<engine::Animator>() : nullptr);
  // An animator without a controller plays nothing and would never reach the end.
  while (instance && animator && animator->GetRuntimeAnimatorController() &&
         animator->GetCurrentAnimatorStateInfo(0).normalizedTime < 1)
    co_await engine::WaitForNextFrame{};
  if (instance) engine::Destroy(instance.Get());
}

}  // namespace OutGame::CoreAssets
