/*
 * Gives each trigger life a reusable numbered place with a generation, and lets triggers drop
 * events at random.
 */
#include "battle/skill/ActorSkillEffectTrigger.h"

#include "engine/Random.h"

namespace Battle::Skill {

TriggerLife::TriggerLife() {
  if (!generations_) {
    generations_ = new std::vector<uint32_t>();
    free_ = new std::vector<uint32_t>();
  }
  if (free_->empty()) {
    stamp_.place_ = static_cast<uint32_t>(generations_->size());
    generations_->push_back(0);
  } else {
    stamp_.place_ = free_->back();
    free_->pop_back();
  }
  stamp_.generation_ = (*generations_)[stamp_.place_];
}

TriggerLife::~TriggerLife() {
  // Raised before the place is offered again: stamps holding generation 0 stop matching once the
  // place holds 1.
  ++(*generations_)[stamp_.place_];
  free_->push_back(stamp_.place_);
}

void ActorSkillEffectTrigger::SendEvent() {
  if (args.rate > 0.0f && engine::Random::Value() > args.rate) return;
  SkillEffectTrigger::SendEvent();
}

}  // namespace Battle::Skill
