#pragma once
// A state behaviour that also wants every step of its state: the animator calls OnStateUpdate
// on each evaluation that advances the state (the state faded to as well), after the clip
// events of that step.
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>

#include "engine/Object.h"
#include "engine/animation/AnimatorStateInfo.h"

namespace engine {

class Animator;
class AnimationClip;
struct AnimationEvent;

class IStateUpdateBehaviour {
 public:
  virtual ~IStateUpdateBehaviour() = default;
  virtual void OnStateUpdate(Animator& animator, const AnimatorStateInfo& info, int layer) = 0;

  // The update of a step in which nothing is due, told as data so that the animator makes it
  // without the call: while `armed`, a step of the state of `fullPathHash` to a normalised
  // time not past `until`, with `owner` alive, `*slot == tail`, and the layer's current clip
  // `clip` with the same list (`data`, `size`) and `length`, would only set `tail` and `*slot`
  // to that time. The behaviour keeps this true of its own update whenever the animator may step
  // (during its own calls too, as what they call may step it), or leaves it unarmed.
  struct QuietStep {
    // Which field a write went to.
    enum class Part : uint8_t { Armed, FullPathHash, Until, Owner, Slot, Clip, Data, Size, Length };

    // A stamp, unique among all quiet steps, renewed by every write of a field but `tail`: an
    // animator reads the fields again only when it moved.
    class Edits {
     public:
      Edits() : stamp_(Next()) {}
      Edits(const Edits&) : stamp_(Next()) {}
      Edits& operator=(const Edits&) {
        stamp_ = Next();
        return *this;
      }
      uint64_t Stamp() const { return stamp_; }

     private:
      friend struct IStateUpdateBehaviour::QuietStep;
      static uint64_t Next() {
        static uint64_t last = 0;
        return ++last;
      }
      uint64_t stamp_;
    };

    // A field that reads as its value; every write renews the step's `edits`.
    template <class T, Part P>
    class Field {
     public:
      Field() = default;
      Field(const Field&) = default;
      Field& operator=(const Field& other) { return *this = other.value_; }
      template <class U>
      Field& operator=(U&& value) {
        value_ = std::forward<U>(value);
        Owner().Edited();
        return *this;
      }
      template <class U>
      Field& operator^=(const U& value) {
        return *this = value_ ^ value;
      }
      operator const T&() const { return value_; }  // NOLINT: reads as the value
      const T& get() const { return value_; }
      template <class V = T>
      auto Get() const -> decltype(std::declval<const V&>().Get()) {
        return value_.Get();
      }

     private:
      QuietStep& Owner();
      T value_{};
    };

    Field<bool, Part::Armed> armed;
    Field<int, Part::FullPathHash> fullPathHash;
    float tail = 0;  // written by the animator at every quiet step: no edit
    Field<float, Part::Until> until;
    Field<Ref<Object>, Part::Owner> owner;  // what holds `slot`
    Field<float*, Part::Slot> slot;
    Field<const AnimationClip*, Part::Clip> clip;
    Field<const AnimationEvent*, Part::Data> data;
    Field<size_t, Part::Size> size;
    Field<float, Part::Length> length;
    Edits edits;

   private:
    void Edited() { edits.stamp_ = Edits::Next(); }
  };
  QuietStep quiet;
};

// The field's step, found from where the field sits in it.
template <class T, IStateUpdateBehaviour::QuietStep::Part P>
IStateUpdateBehaviour::QuietStep& IStateUpdateBehaviour::QuietStep::Field<T, P>::Owner() {
  using Q = IStateUpdateBehaviour::QuietStep;
  static_assert(std::is_standard_layout_v<Q>);
  constexpr size_t at = P == Part::Armed          ? offsetof(Q, armed)
                        : P == Part::FullPathHash ? offsetof(Q, fullPathHash)
                        : P == Part::Until        ? offsetof(Q, until)
                        : P == Part::Owner        ? offsetof(Q, owner)
                        : P == Part::Slot         ? offsetof(Q, slot)
                        : P == Part::Clip         ? offsetof(Q, clip)
                        : P == Part::Data         ? offsetof(Q, data)
                        : P == Part::Size         ? offsetof(Q, size)
                                                  : offsetof(Q, length);
  return *reinterpret_cast<Q*>(reinterpret_cast<char*>(this) - at);
}

}  // namespace engine
