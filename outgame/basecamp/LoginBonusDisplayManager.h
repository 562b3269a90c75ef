/*
 * Ties a routine to a chain of dialog callbacks through a few private fields.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Object.h"
#include "engine/Routine.h"
#include "net/models/EntityGetLoginBonuses.h"
#include "outgame/basecamp/BaseCampParts.h"
#include "outgame/basecamp/LoginBonusDialog.h"

namespace engine {
class Transform;
}

namespace OutGame {

// Shows every login-bonus campaign of the last login, one dialog after another in server
// order, and then forgets them. Installs itself as the hub's login-bonus step.
class LoginBonusDisplayManager : public engine::Behaviour, public ILoginBonusDisplay {
 public:
  using Campaigns = std::vector<std::shared_ptr<Ostrel::Network::Models::EntityGetLoginBonuses>>;

  static constexpr float FIRST_WAIT = 1.0F;

  engine::Routine Show(engine::Transform* parent) override;
  // No value ends the step at once; an empty list is accepted and ends it when the first dialog is
  // asked for.
  void SortLoginBonus(const std::optional<Campaigns>& bonuses);
  // Opens the campaign at the current index and is called again as each dialog closes; does
  // nothing once the step has ended.
  void ShowLoginBonusDialog(engine::Transform* parent);

  const Campaigns& loginBonusList() const { return _loginBonusList; }
  LoginBonusDialog* loginBonusDialog() const { return _loginBonusDialog.Get(); }
  int32_t bonusListIndex() const { return _bonusListIndex; }
  bool isEnd() const { return _isEnd; }

  static void DescribeFields(auto&) {}

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Static and given references that are tested after a wait, because the manager can be destroyed
  // while the routine is suspended.
  static engine::Routine ShowRoutine(engine::Ref<LoginBonusDisplayManager> self, engine::Ref<engine::Transform> parent);

  Campaigns _loginBonusList;
  engine::Ref<LoginBonusDialog> _loginBonusDialog;
  // Reaches the size of the list once the last campaign's dialog has closed.
  int32_t _bonusListIndex = 0;
  // Also set when no dialog could be created.
  bool _isEnd = false;
};

}  // namespace OutGame
