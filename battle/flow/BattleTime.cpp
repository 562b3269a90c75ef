#include "battle/flow/BattleTime.h"

#include "engine/EndOfFrameHook.h"
#include "engine/Time.h"
#include "engine/UpdateHooks.h"
#include "engine/World.h"

namespace Battle {

struct BattleTime::State {
  engine::Event<float> onChangedTimeScale;
  engine::Event<float> onChangedBattleSpeed;
  float nextBattleSpeed = 1;
  float lastBattleSpeed = 1;
  float nextTimeScale = 1;
};

BattleTime::State& BattleTime::TheState() {
  static State state;
  static engine::ResetHookRegistration reset([] {
    state = State{};
    battleSpeed_ = 1;
  });
  return state;
}

namespace {

// One shared step, made on first use; Initialize adds it to each new battle's timer.
const BattleTime::Timer::TimerCallback& EndOfFrameStep(void (*apply)()) {
  static const BattleTime::Timer::TimerCallback step = [apply] { apply(); };
  return step;
}

}  // namespace

// --- Timer ----------------------------------------------------------------------------------

engine::Event<>::Token BattleTime::Timer::AddOnLastFrame(TimerCallback callback) {
  const bool first = _onLastFrame.Empty();
  engine::Event<>::Token token = _onLastFrame.Add(std::move(callback));
  NoteHandlers();
  engine::WakeEndOfFrameHooks(&LastFrame);
  if (first) StartLoop();
  return token;
}

bool BattleTime::Timer::RemoveOnLastFrame(engine::Event<>::Token token) {
  if (!_onLastFrame.Remove(token)) return false;
  if (token == clockStep_) clockStep_ = 0;
  NoteHandlers();
  engine::WakeEndOfFrameHooks(&LastFrame);
  if (_onLastFrame.Empty() && loop_) {
    StopRoutine(loop_);
    loop_ = {};
  }
  return true;
}

void BattleTime::Timer::OnEnable() {
  if (!_onLastFrame.Empty()) StartLoop();
}

engine::Event<>& BattleTime::Timer::onUpdate() {
  engine::ResumeUpdateHook(*this, engine::UpdateHook::Update);
  return onUpdate_;
}

void BattleTime::Timer::Update() {
  // Nearly always without handlers: then it leaves the frame's calls until one is added.
  if (onUpdate_.Empty()) return engine::SuspendUpdateHook(*this, engine::UpdateHook::Update);
  onUpdate_.Invoke();
}

void BattleTime::Timer::StartLoop() {
  if (loop_.IsRunning() || !IsActiveAndEnabled()) return;
  loop_ = engine::StartEndOfFrameHook(*this, &LastFrame, this);
}

// The hook goes with the timer's routines, before the timer is destroyed.
bool BattleTime::Timer::LastFrame(void* self) {
  Timer* timer = static_cast<Timer*>(self);
  // Nearly always the clock's step alone, with nothing to apply: told by the step's own two tests,
  // the engine's scale read first so that little is kept across that call, and nothing set up for
  // the raise. What changes goes the whole way, which reads the scale again.
  const float scale = engine::Time::TimeScale();
  if (timer->clockAlone_) [[likely]] {
    const State& c = *timer->clock_;
    if (battleSpeed_ == c.nextBattleSpeed && scale == c.nextTimeScale) [[likely]] {
      // Nor will there be until a set or a change of handlers wakes the hook, as any set of the
      // engine's scale does: it rests till then.
      engine::RestEndOfFrameHook();
      return true;
    }
  }
  return [](Timer* t) __attribute__((noinline)) {
    // One handler called directly is the same raise.
    if (t->clockAlone_)
      ApplyPending(*t->clock_);
    else
      t->_onLastFrame.Invoke();
    return true;
  }(timer);
}

// --- clock ----------------------------------------------------------------------------------

void BattleTime::Initialize() {
  State& c = TheState();
  c.lastBattleSpeed = 1;
  c.nextBattleSpeed = 1;
  battleSpeed_ = 1;
  c.nextTimeScale = engine::Time::TimeScale();
  if (!Timer::InstanceExist()) Timer::Create(false);
  Timer* timer = Timer::Instance();
  timer->clockStep_ = timer->AddOnLastFrame(EndOfFrameStep(&BattleTime::ApplyPending));
  timer->clock_ = &c;
  timer->NoteHandlers();  // the add above woke the hook
}

void BattleTime::ApplyPending() { ApplyPending(TheState()); }

void BattleTime::ApplyPending(State& c) {
  if (battleSpeed_ != c.nextBattleSpeed) {
    battleSpeed_ = c.nextBattleSpeed;
    c.onChangedBattleSpeed.Invoke(battleSpeed_);
  }
  if (engine::Time::TimeScale() != c.nextTimeScale) {
    engine::Time::SetTimeScale(c.nextTimeScale);
    c.onChangedTimeScale.Invoke(engine::Time::TimeScale());
  }
}

engine::Event<float>& BattleTime::onChangedTimeScale() { return TheState().onChangedTimeScale; }
engine::Event<float>& BattleTime::onChangedBattleSpeed() { return TheState().onChangedBattleSpeed; }

void BattleTime::SetBattleSpeed(float speed) {
  TheState().lastBattleSpeed = speed;
  TheState().nextBattleSpeed = speed;
  engine::WakeEndOfFrameHooks(&Timer::LastFrame);
}

void BattleTime::ForcedSetBattleSpeed(bool flag) {
  State& c = TheState();
  c.nextBattleSpeed = flag ? 1.0f : c.lastBattleSpeed;
  engine::WakeEndOfFrameHooks(&Timer::LastFrame);
}

float BattleTime::timeScale() { return engine::Time::TimeScale(); }
void BattleTime::SetTimeScale(float scale) {
  TheState().nextTimeScale = scale;
  engine::WakeEndOfFrameHooks(&Timer::LastFrame);
}

float BattleTime::fixedDeltaTime() { return battleSpeed() * engine::Time::FixedDeltaTime(); }
float BattleTime::unscaledDeltaTime() { return battleSpeed() * engine::Time::UnscaledDeltaTime(); }

const std::array<float, 2>& BattleTime::battleSpeeds() {
  static const std::array<float, 2> speeds{1.0f, 2.0f};
  return speeds;
}

}  // namespace Battle

namespace {
const engine::TypeRegistration<Battle::BattleTime::Timer> timerType;
}  // namespace
