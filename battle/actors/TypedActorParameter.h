#pragma once
// The typed half of an actor parameter: base value, limits, resonance factor and current value
// held as 32-bit integers or as single-precision floats.
#include "battle/actors/ActorParameter.h"

namespace Battle {

template <class T>
class TypedActorParameter : public ActorParameter {
 public:
  T baseValue() const { return _baseValue; }
  T value() const { return _value; }
  // The raw write: no clamping, no recomputation.
  void SetValue(T value) {
    _value = value;
    Wrote();
  }
  T min() const { return _minValue; }
  T max() const { return _maxValue; }

  float Resonance() const { return _resonance; }
  // A recomputation without operators would give the held value bit for bit, so it need not run.
  bool HoldsRecomputedValue() const { return fresh_; }
  // Drops every effect: the factors are set while the actor is initialised, before any effect.
  void SetResonance(float factor) {
    _resonance = factor;
    fresh_ = false;
    Reset();
  }

  int CompareToBaseValue() const override {
    return _value < _baseValue ? -1 : (_baseValue < _value ? 1 : 0);
  }

  // New base and limits; operators stay but count only from the next recomputation.
  virtual void ResetValue(T baseValue) {
    _baseValue = baseValue;
    _value = baseValue;
    InitParameterLimit(_minValue, _maxValue);
    _value = _baseValue = Clamp(baseValue, _minValue, _maxValue);
    Wrote();
  }

  // Told after every write of the current value once the parameter is made (changed or not),
  // so an owner that polls the value can rest until it is written. One watcher; null for none.
  using WriteWatcher = void (*)(void* context);
  void WatchWrites(WriteWatcher watcher, void* context) {
    watcher_ = watcher;
    watcherContext_ = context;
  }

 protected:
  TypedActorParameter(ActorParameterType type, ParameterOperateMode mode, bool positive, T baseValue)
      : ActorParameter(type, mode, positive),
        _baseValue(baseValue),
        _resonance(mode == ParameterOperateMode::Correct ? 1.0f : 0.0f),
        _value(baseValue) {}

  virtual void InitParameterLimit(T& minValue, T& maxValue) = 0;

  // The constructors of the typed forms finish here, where the limit lookup can dispatch.
  void InitLimitsAndClamp(bool clamp) {
    InitParameterLimit(_minValue, _maxValue);
    if (clamp) _value = _baseValue = Clamp(_baseValue, _minValue, _maxValue);
    fresh_ = false;
  }
  void SetLimits(T minValue, T maxValue) {
    _minValue = minValue;
    _maxValue = maxValue;
    fresh_ = false;
  }
  void SetResonanceRaw(float factor) {
    _resonance = factor;
    fresh_ = false;
  }
  void Wrote() const {
    fresh_ = false;
    Told();
  }
  // The watcher's part of a write.
  void Told() const {
    if (watcher_) watcher_(watcherContext_);
  }

  // Below the minimum gives the minimum, else above the maximum the maximum.
  static T Clamp(T v, T minValue, T maxValue) { return v < minValue ? minValue : (v > maxValue ? maxValue : v); }

  T _baseValue;
  T _minValue{};
  T _maxValue{};
  float _resonance;
  // Every write after the constructors is followed by Wrote(), or by Told() where the
  // recomputation sets fresh_.
  T _value;
  // The value is what a recomputation without operators gives, with no write since (of the
  // value, its base, limits or factor): running it again would only tell the watcher. A revived
  // actor's set resets every parameter, most of them unwritten since the last revival. Set by the
  // recomputation, or by the constructors that take a limit entry when the value made is already
  // what one gives; cleared by Wrote() and the other writes above.
  mutable bool fresh_ = false;

 private:
  WriteWatcher watcher_ = nullptr;
  void* watcherContext_ = nullptr;
};

}  // namespace Battle
