#include "sequencer/FTween.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/Time.h"
#include "engine/UpdateHooks.h"
#include "engine/World.h"
#include "sequencer/FTweenManager.h"

namespace sequencer {

namespace {
const engine::ResetHookRegistration resetStatics([] {
  FTween::manager() = nullptr;
  FTween::allowPlayOnEnable() = true;
});
}  // namespace

// --- engine calls -------------------------------------------------------------------------------

void FTween::OnEnable() {
  if (allowPlayOnEnable() && playOnEnable) Play();
}

void FTween::OnDestroy() {
  ClearTweens();
  if (FTweenManager* central = manager()) central->RemoveTween(this);
}

void FTween::Update() {
  if (manager()) return;
  // At rest a tween is not called at all: only Play sets `playing`, and it calls again.
  if (!playing) return engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  // The clock is read only for a tween that runs.
  if (pause || !IsActiveAndEnabled()) return;
  // The fixed interval is not scaled: such a tween moves one physics step per frame.
  const float step = ignoreTimeScale ? engine::Time::FixedDeltaTime() : engine::Time::DeltaTime();
  Run(step * speed);
}

// --- playing --------------------------------------------------------------------------------------

void FTween::Play() {
  if (FTweenManager* central = manager(); central && !central->Contains(this)) central->AddTween(this);
  first = true;
  playing = true;
  engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  prevWait = CalcRealDuration();
  timeLine = style == PLAYSTYLE::REVERSE ? 1.0F : 0.0F;
  procTime = -(startDelay + prevWait);
  // Over the count before the loop: a handler that adds a next tween does not play it here.
  const size_t count = nextTweens.size();
  for (size_t i = 0; i < count && i < nextTweens.size(); ++i)
    if (FTween* next = nextTweens[i].Get()) next->Play();
  // -0 counts as no wait.
  if (!(procTime < 0)) {
    StartNow();
    OnUpdate();
  }
}

void FTween::StartNow() {
  OnPlay();
  onStarted.Invoke(this);
  first = false;
}

void FTween::Stop() {
  playing = false;
  if (FTweenManager* central = manager()) central->RemoveTween(this);
}

bool FTween::isPlayingAll() const {
  if (const FTween* last = lastTween.Get()) return last->playing;
  return playing;
}

bool FTween::Run(float elapsedTime) {
  // Disabled or on an object inactive in the hierarchy (the engine keeps that flag in the
  // behaviour itself).
  if (!IsActiveAndEnabled()) return playing;
  if (!playing) return false;
  if (pause) return true;
  if (CalcTime(elapsedTime)) {
    OnUpdate();
    if (procTime >= duration) {
      if (loop) {
        procTime = duration > 0 ? std::fmod(procTime, duration) : 0.0F;
      } else {
        playing = false;
        onFinished.Invoke(this);
      }
    }
  }
  return playing;
}

bool FTween::CalcTime(float elapsedTime) {
  procTime += elapsedTime;
  if (procTime < 0) return false;
  if (first) StartNow();
  float a = 1;
  if (duration > 0) {
    a = procTime / duration;
    if (a > 1) a = loop ? std::fmod(procTime, duration) / duration : 1.0F;
  }
  switch (style) {
    case PLAYSTYLE::REVERSE:
      timeLine = 1 - a;
      break;
    case PLAYSTYLE::PINGPONG:
      timeLine = 2 * a;
      if (timeLine > 1) timeLine = 2 - timeLine;
      break;
    case PLAYSTYLE::FORWARD:
    default:
      timeLine = a;
      break;
  }
  return true;
}

// --- the chain --------------------------------------------------------------------------------------

float FTween::CalcRealDuration() const {
  float wait = 0;
  for (const FTween* p = prevTween.Get(); p && p->Enabled(); p = p->prevTween.Get()) wait += p->duration + p->startDelay;
  return wait;
}

float FTween::endDuration() const {
  // A tween no chain edit has touched has no last tween yet: its subtree is itself.
  const FTween* last = lastTween ? lastTween.Get() : this;
  return last->EndTime() - prevWait;
}

bool FTween::IsSelfOrPredecessor(const FTween* tween) const {
  for (const FTween* p = this; p; p = p->prevTween.Get())
    if (p == tween) return true;
  return false;
}

void FTween::SetPrev(FTween* value) {
  if (prevTween.Get() == value) return;
  // A link that closes a loop would never end a walk of the chain.
  if (value && value->IsSelfOrPredecessor(this)) return;
  if (FTween* old = prevTween.Get()) {
    auto it = std::find_if(old->nextTweens.begin(), old->nextTweens.end(),
                           [this](const engine::Ref<FTween>& t) { return t.Get() == this; });
    if (it != old->nextTweens.end()) {
      old->nextTweens.erase(it);
      old->UpdateChain();
    }
  }
  prevTween = value;
  UpdateChain();
}

void FTween::AddNext(FTween* tween) {
  if (!tween) return;
  if (std::any_of(nextTweens.begin(), nextTweens.end(), [tween](const engine::Ref<FTween>& t) { return t.Get() == tween; }))
    return;
  if (IsSelfOrPredecessor(tween)) return;
  tween->SetPrev(this);
  nextTweens.emplace_back(tween);
  UpdateChain();
}

void FTween::SetNext(int index, FTween* tween) {
  if (index < 0 || static_cast<size_t>(index) >= nextTweens.size())
    throw std::out_of_range("next tween " + std::to_string(index) + " of " + std::to_string(nextTweens.size()));
  const auto slot = static_cast<size_t>(index);
  if (nextTweens[slot].Get() == tween) return;
  auto listed = std::find_if(nextTweens.begin(), nextTweens.end(),
                             [tween](const engine::Ref<FTween>& t) { return tween && t.Get() == tween; });
  if (listed != nextTweens.end()) {
    // The tween is already further along the list: the slot goes (its tween keeps its link).
    nextTweens.erase(nextTweens.begin() + index);
  } else {
    if (tween && IsSelfOrPredecessor(tween)) return;
    engine::Ref<FTween> old = nextTweens[slot];
    if (tween) {
      tween->SetPrev(this);
      nextTweens[slot] = tween;
    }
    // With no new tween the old one is still listed, and dropping its link removes it.
    if (old) old->SetPrev(nullptr);
  }
  UpdateChain();
}

void FTween::ClearTweens() {
  const engine::RefList<FTween> listed = nextTweens;
  for (const engine::Ref<FTween>& tween : listed)
    if (tween) tween->SetPrev(nullptr);
  nextTweens.clear();
  SetPrev(nullptr);
  lastTween.Reset();
}

void FTween::UpdateChain() {
  FTween* head = this;
  while (FTween* p = head->prevTween.Get()) head = p;
  head->RecomputeSubtree();
}

FTween* FTween::RecomputeSubtree() {
  // The own wait first: the comparisons below read this tween's end time.
  prevWait = CalcRealDuration();
  lastTween = this;
  for (size_t i = 0; i < nextTweens.size(); ++i) {
    FTween* next = nextTweens[i].Get();
    if (!next) continue;
    FTween* last = next->RecomputeSubtree();
    // The first of equal end times stays.
    if (last->EndTime() > lastTween->EndTime()) lastTween = last;
  }
  return lastTween.Get();
}

}  // namespace sequencer
