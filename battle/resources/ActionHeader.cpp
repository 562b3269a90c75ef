/*
 * Answers questions about one action script: its events as a single list, which skill or bullet
 * ends last, and what share of an effect's total weight one hit carries. Shares come from
 * per-effect weight sums that are built on first use and kept. Reading the script again drops
 * those sums and rebuilds the lists derived from its events, so a change to skills, bullets or
 * bullet data after a share was asked for goes unseen until then.
 */
#include "battle/resources/ActionHeader.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <string>

#include "engine/Debug.h"
#include "engine/SceneObject.h"
#include "engine/math/Mathf.h"

namespace Battle {

ENGINE_REGISTER_TYPE(ActionHeader);

namespace {

constexpr int kLastTweenType = 17;

template <class E>
void Append(std::vector<const IActionEvent*>& out, const engine::RecordList<E>& list) {
  for (const E& e : list) out.push_back(&e);
}

// The clamp applies after each addition, not once at the end: a sum at 2147483647 stays there when
// 1 is added.
void Add(std::map<int32_t, int64_t>& map, int32_t key, int32_t weight) {
  // Widened, then kept inside the int range the weights are given in.
  int64_t& sum = map[key];
  sum = std::clamp<int64_t>(sum + weight, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

// Weights under effect 0 count towards the total of every positive effect. With sums {0: 10, 1:
// 30}, a weight of 30 on effect 1 gives 30 / 40 = 0.75, while a weight of 10 on effect 0 gives 10
// / 10 = 1. A total of about zero would break the division, so the share is then even: 0.25 for a
// count of 4.
float Share(const std::map<int32_t, int64_t>& map, int32_t effect, int32_t weight, size_t count) {
  int64_t total = 0;
  if (auto it = map.find(effect); it != map.end()) total = it->second;
  if (effect > 0)
    if (auto it = map.find(0); it != map.end()) total += it->second;
  if (engine::Mathf::Approximately(static_cast<float>(total), 0.0F))
    return count == 0 ? 1.0F : 1.0F / static_cast<float>(count);
  return static_cast<float>(weight) / static_cast<float>(total);
}

}  // namespace

// The pointers lead into the header's own lists and hold only while those lists are unchanged.
// Order is by kind of event, not by time.
std::vector<const IActionEvent*> ActionHeader::events() const {
  std::vector<const IActionEvent*> out;
  out.reserve(cameras.size() + effects.size() + motions.size() + facials.size() + skills.size() + bullets.size() +
              screens.size() + commands.size() + sounds.size() + materials.size());
  Append(out, cameras);
  Append(out, effects);
  Append(out, motions);
  Append(out, facials);
  Append(out, skills);
  Append(out, bullets);
  Append(out, screens);
  Append(out, commands);
  Append(out, sounds);
  Append(out, materials);
  return out;
}

// Compares addresses, so `e` must be the event's own args and not a copy. On equal ends the later
// entry wins, and a bullet beats a skill: if both end at 2.0, the bullet is the last.
bool ActionHeader::IsLastSkillEvent(const IActionEventArgs* e) const {
  if (!e || (skills.empty() && bullets.empty())) return false;
  float maximum = 0;
  const IActionEvent* skill = skills.empty() ? nullptr : &skills.front();
  for (const SkillEvent& s : skills) {
    const float end = s.key() + s.duration();
    if (end >= maximum) {
      skill = &s;
      maximum = end;
    }
  }
  const IActionEvent* bullet = nullptr;
  // `maximum` carries over from the skills, so a bullet is taken only if it ends no earlier than
  // the last skill.
  for (const BulletEvent& b : bullets) {
    const float end = b.key() + b.duration();
    if (end >= maximum) {
      bullet = &b;
      maximum = end;
    }
  }
  if (bullet) return &bullet->args() == e;
  return skill && &skill->args() == e;
}

// On equal ends the earlier bullet stays, and the first one is returned if none ends after 0.
const BulletEvent* ActionHeader::GetLastBulletEvent() const {
  if (bullets.empty()) return nullptr;
  const BulletEvent* last = &bullets.front();
  float maximum = 0;
  for (const BulletEvent& b : bullets) {
    const float end = b.key() + b.duration();
    if (end > maximum) {
      last = &b;
      maximum = end;
    }
  }
  return last;
}

// Negative effects are summed under key 0.
const ActionHeader::WeightMap& ActionHeader::SkillWeights() const {
  if (!skillWeights_) {
    skillWeights_.emplace();
    for (const SkillEvent& s : skills) Add(*skillWeights_, std::max(s.args().skillEffect, 0), s.args().weight);
  }
  return *skillWeights_;
}

// A bullet data entry is listed once for each bullet that uses it: two bullets sharing an entry
// with 3 executes give 6 pointers, and its weights are summed twice.
std::vector<const TriggerBulletExecute*> ActionHeader::BulletSkills() const {
  std::vector<const TriggerBulletExecute*> out;
  for (const BulletEvent& b : bullets) {
    const int32_t index = b.args().bullet;
    // An index past the bullet data names no bullet, so no skills.
    if (index < 0 || static_cast<size_t>(index) >= bulletData.size()) continue;
    for (const TriggerBulletExecute& t : bulletData[static_cast<size_t>(index)].bulletExecutes) out.push_back(&t);
  }
  return out;
}

const ActionHeader::WeightMap& ActionHeader::BulletWeights() const {
  if (!bulletWeights_) {
    bulletWeights_.emplace();
    for (const TriggerBulletExecute* t : BulletSkills()) Add(*bulletWeights_, t->_skillEffect, t->_weight);
  }
  return *bulletWeights_;
}

float ActionHeader::CalcSkillEventWeight(const SkillEventArgs& e) const {
  return Share(SkillWeights(), e.skillEffect, e.weight, skills.size());
}

float ActionHeader::CalcSkillEventWeight(const TriggerBulletExecute& e) const {
  return Share(BulletWeights(), e._skillEffect, e._weight, BulletSkills().size());
}

// Every caller gets the same mutable object, so a change made through it is seen by all of them.
ActionHeader& ActionHeader::Empty() {
  static const std::unique_ptr<ActionHeader> empty = [] {
    auto header = std::make_unique<ActionHeader>();
    header->SetName("Empty");
    return header;
  }();
  return *empty;
}

void ActionHeader::OnAfterRead() {
  effectTemplates.clear();
  // Templates are added without a filter, so effectTemplates[i] belongs to effects[i].
  for (const EffectEvent& e : effects) effectTemplates.push_back(e.args().template_.Get());
  motionArgs.clear();
  for (const MotionEvent& m : motions) motionArgs.push_back(m._args);
  skillWeights_.reset();
  bulletWeights_.reset();
  // Written as a negation so that a NaN speed is reported along with zero and negative ones. The
  // value itself is kept.
  if (!(_speed > 0)) engine::Debug::LogWarning("action script '" + Name() + "' has speed " + std::to_string(_speed));
  for (size_t i = 0; i < bulletData.size(); ++i) {
    const int type = static_cast<int>(bulletData[i]._tweenType);
    if (type < 0 || type > kLastTweenType)
      engine::Debug::LogWarning("action script '" + Name() + "': bullet " + std::to_string(i) + " has tween type " +
                                std::to_string(type));
  }
}

}  // namespace Battle
