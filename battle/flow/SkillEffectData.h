#pragma once
// One effect entry of a skill recipe. The argument records belong to the skill system; the
// entry is written over them so that it makes fresh ones wherever they are complete.
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Battle {

namespace Skill {
class SkillEffectArgs;
class SkillTargetArgs;
class SkillEffectConditionArgs;
class SkillEffectTriggerArgs;
}  // namespace Skill

// The role of a trigger in an effect's schedule; the values of the skill triggers' event type.
enum class SkillEffectTriggerRole : int32_t { OnEnable = 0, OnInvoke = 1, OnDisable = 2 };

template <class EffectArgs, class TargetArgs, class ConditionArgs, class TriggerArgs>
struct BasicSkillEffectData {
  using TriggerList = std::vector<std::shared_ptr<TriggerArgs>>;
  using TriggerPair = std::pair<SkillEffectTriggerRole, std::shared_ptr<TriggerArgs>>;

  // The three trigger lists in turn, each in order; walked afresh by every loop over it.
  class Triggers {
   public:
    class iterator {
     public:
      using iterator_category = std::forward_iterator_tag;
      using value_type = TriggerPair;
      using difference_type = std::ptrdiff_t;
      using pointer = void;
      using reference = TriggerPair;

      iterator() = default;
      iterator(const BasicSkillEffectData* data, int list, size_t index) : data_(data), list_(list), index_(index) {
        Settle();
      }
      TriggerPair operator*() const { return {static_cast<SkillEffectTriggerRole>(list_), List()[index_]}; }
      iterator& operator++() {
        ++index_;
        Settle();
        return *this;
      }
      iterator operator++(int) {
        iterator before = *this;
        ++*this;
        return before;
      }
      friend bool operator==(const iterator& a, const iterator& b) {
        return a.data_ == b.data_ && a.list_ == b.list_ && a.index_ == b.index_;
      }

     private:
      const TriggerList& List() const {
        return list_ == 0 ? data_->enableTriggers : list_ == 1 ? data_->invokeTriggers : data_->disableTriggers;
      }
      // Moves past the ends of lists, to the end position after the last one.
      void Settle() {
        while (list_ < 3 && index_ >= List().size()) {
          ++list_;
          index_ = 0;
        }
      }
      const BasicSkillEffectData* data_ = nullptr;
      int list_ = 3;
      size_t index_ = 0;
    };

    explicit Triggers(const BasicSkillEffectData* data) : data_(data) {}
    iterator begin() const { return iterator(data_, 0, 0); }
    iterator end() const { return iterator(data_, 3, 0); }

   private:
    const BasicSkillEffectData* data_;
  };

  std::string description;
  std::shared_ptr<EffectArgs> effect = std::make_shared<EffectArgs>();
  std::shared_ptr<TargetArgs> target = std::make_shared<TargetArgs>();
  std::vector<std::shared_ptr<ConditionArgs>> conditions;
  std::shared_ptr<TargetArgs> conditionTarget = std::make_shared<TargetArgs>();
  TriggerList enableTriggers;
  TriggerList invokeTriggers;
  TriggerList disableTriggers;

  Triggers triggers() const { return Triggers(this); }
};

using SkillEffectData = BasicSkillEffectData<Skill::SkillEffectArgs, Skill::SkillTargetArgs,
                                             Skill::SkillEffectConditionArgs, Skill::SkillEffectTriggerArgs>;

}  // namespace Battle
