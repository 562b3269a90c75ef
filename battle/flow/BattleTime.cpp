#include "battle/flow/BattleTime.h"

#include "engine/Time.h"
#include "engine/World.h"

namespace Battle {
namespace {

struct Clock {
  engine::Event<float> onChangedTimeScale;
  engine::Event<float> onChangedBattleSpeed;
  float battleSpeed = 1;
  float nextBattleSpeed = 1;
  float lastBattleSpeed = 1;
  float nextTimeScale = 1;
};

Clock& State() {
  static Clock clock;
  static engine::ResetHookRegistration reset([] { clock = Clock{}; });
  return clock;
}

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
  if (first) StartLoop();
  return token;
}

bool BattleTime::Timer::RemoveOnLastFrame(engine::Event<>::Token token) {
  if (!_onLastFrame.Remove(token)) return false;
  if (token == clockStep_) clockStep_ = 0;
  if (_onLastFrame.Empty() && loop_) {
    StopRoutine(loop_);
    loop_ = {};
  }
  return true;
}

void BattleTime::Timer::OnEnable() {
  if (!_onLastFrame.Empty()) StartLoop();
}

void BattleTime::Timer::Update() {
  if (!onUpdate_.Empty()) onUpdate_.Invoke();
}

void BattleTime::Timer::StartLoop() {
  if (loop_.IsRunning() || !IsActiveAndEnabled()) return;
  loop_ = StartRoutine(LastFrameLoop(engine::Ref<Timer>(this)));
}

engine::Routine BattleTime::Timer::LastFrameLoop(engine::Ref<Timer> timer) {
  while (timer) {
    co_await engine::WaitForEndOfFrame{};
    if (!timer) co_return;
    // Nearly always the clock's step alone; one handler called directly is the same raise.
    if (timer->clockStep_ != 0 && timer->_onLastFrame.Count() == 1)
      ApplyPending();
    else
      timer->_onLastFrame.Invoke();
  }
}

// --- clock ----------------------------------------------------------------------------------

void BattleTime::Initialize() {
  Clock& c = State();
  c.lastBattleSpeed = 1;
  c.nextBattleSpeed = 1;
  c.battleSpeed = 1;
  c.nextTimeScale = engine::Time::TimeScale();
  if (!Timer::InstanceExist()) Timer::Create(false);
  Timer* timer = Timer::Instance();
  timer->clockStep_ = timer->AddOnLastFrame(EndOfFrameStep(&BattleTime::ApplyPending));
}

void BattleTime::ApplyPending() {
  Clock& c = State();
  if (c.battleSpeed != c.nextBattleSpeed) {
    c.battleSpeed = c.nextBattleSpeed;
    c.onChangedBattleSpeed.Invoke(c.battleSpeed);
  }
  if (engine::Time::TimeScale() != c.nextTimeScale) {
    engine::Time::SetTimeScale(c.nextTimeScale);
    c.onChangedTimeScale.Invoke(engine::Time::TimeScale());
  }
}

engine::Event<float>& BattleTime::onChangedTimeScale() { return State().onChangedTimeScale; }
engine::Event<float>& BattleTime::onChangedBattleSpeed() { return State().onChangedBattleSpeed; }

float BattleTime::battleSpeed() { return State().battleSpeed; }

void BattleTime::SetBattleSpeed(float speed) {
  State().lastBattleSpeed = speed;
  State().nextBattleSpeed = speed;
}

void BattleTime::ForcedSetBattleSpeed(bool flag) {
  Clock& c = State();
  c.nextBattleSpeed = flag ? 1.0f : c.lastBattleSpeed;
}

float BattleTime::timeScale() { return engine::Time::TimeScale(); }
void BattleTime::SetTimeScale(float scale) { State().nextTimeScale = scale; }

float BattleTime::deltaTime() { return battleSpeed() * engine::Time::DeltaTime(); }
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
