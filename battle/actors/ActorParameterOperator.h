/*
 * Defines the operators that an ActorParameter stores and applies over its base value. The static
 * factories hand them out as shared pointers to the base class, and the numbers have no setters,
 * so an operator stays as it was made. ActorParameter filters and orders them by kind, and uses
 * CompareTo to tell buffs from debuffs.
 */
#pragma once
// One change a skill places on an actor parameter: set it, add to it, or correct it by a rate.
#include <cstdint>
#include <memory>

namespace Battle {

class ActorParameterOperator {
 public:
  enum class Kind : uint8_t { Set, Add, Correct };

  virtual ~ActorParameterOperator() = default;

  // Negative for a drop, positive for a rise; only a Set can return 0, as when it equals the base.
  virtual int CompareTo(int32_t baseValue) const = 0;
  virtual int CompareTo(float baseValue) const = 0;
  // Changes value in place, so the order of calls matters once a Set is among them. Of the three
  // kinds only CorrectOperator uses baseValue.
  virtual void Evaluate(int32_t baseValue, int32_t& value) const = 0;
  virtual void Evaluate(float baseValue, float& value) const = 0;
  virtual Kind kind() const = 0;

  int32_t intValue() const { return intValue_; }
  float floatValue() const { return floatValue_; }
  bool useAgainstSpecial() const { return useAgainstSpecial_; }

  static std::shared_ptr<ActorParameterOperator> Set(int32_t value);
  static std::shared_ptr<ActorParameterOperator> Set(float value);
  // A fractional amount needs the two-argument form: Add(1.5f) alone converts to int32_t and adds
  // 1.
  static std::shared_ptr<ActorParameterOperator> Add(int32_t value);
  static std::shared_ptr<ActorParameterOperator> Add(float value, bool useAgainstSpecial);
  static std::shared_ptr<ActorParameterOperator> Correct(float value, bool useAgainstSpecial);

 protected:
  ActorParameterOperator(int32_t intValue, float floatValue, bool useAgainstSpecial)
      : intValue_(intValue), floatValue_(floatValue), useAgainstSpecial_(useAgainstSpecial) {}

 private:
  // A Set or Add fills just one of these two, and its int32_t and float Evaluate each read their
  // own, so the overload used must match the parameter's number type.
  int32_t intValue_;
  float floatValue_;
  bool useAgainstSpecial_;
};

class SetOperator final : public ActorParameterOperator {
 public:
  explicit SetOperator(int32_t value) : ActorParameterOperator(value, 0.0f, false) {}
  explicit SetOperator(float value) : ActorParameterOperator(0, value, false) {}
  int CompareTo(int32_t baseValue) const override;
  int CompareTo(float baseValue) const override;
  void Evaluate(int32_t baseValue, int32_t& value) const override;
  void Evaluate(float baseValue, float& value) const override;
  Kind kind() const override { return Kind::Set; }
};

class AddOperator final : public ActorParameterOperator {
 public:
  explicit AddOperator(int32_t value, bool useAgainstSpecial = false)
      : ActorParameterOperator(value, 0.0f, useAgainstSpecial) {}
  AddOperator(float value, bool useAgainstSpecial) : ActorParameterOperator(0, value, useAgainstSpecial) {}
  int CompareTo(int32_t baseValue) const override;
  int CompareTo(float baseValue) const override;
  void Evaluate(int32_t baseValue, int32_t& value) const override;
  void Evaluate(float baseValue, float& value) const override;
  Kind kind() const override { return Kind::Add; }
};

class CorrectOperator final : public ActorParameterOperator {
 public:
  // The rate is a share of the base: 0.2 adds 20 percent of it and -0.2 takes 20 percent away.
  // Both Evaluate forms read the float, so intValue stays 0.
  CorrectOperator(float value, bool useAgainstSpecial) : ActorParameterOperator(0, value, useAgainstSpecial) {}
  int CompareTo(int32_t baseValue) const override;
  int CompareTo(float baseValue) const override;
  void Evaluate(int32_t baseValue, int32_t& value) const override;
  void Evaluate(float baseValue, float& value) const override;
  Kind kind() const override { return Kind::Correct; }
};

}  // namespace Battle
