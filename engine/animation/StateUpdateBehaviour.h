#pragma once
// A state behaviour that also wants every step of its state: the animator calls OnStateUpdate
// on each evaluation that advances the state (the state faded to as well), after the clip
// events of that step.
#include <cstddef>
#include <cstdint>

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
  class QuietStep {
   public:
    QuietStep() : stamp_(Next()) {}
    // A copy is another step: an animator that read the original must read it again.
    QuietStep(const QuietStep& other)
        : tail(other.tail),
          until_(other.until_),
          stamp_(Next()),
          owner_(other.owner_),
          slot_(other.slot_),
          armed_(other.armed_),
          fullPathHash_(other.fullPathHash_),
          clip_(other.clip_),
          data_(other.data_),
          size_(other.size_),
          length_(other.length_) {}
    QuietStep& operator=(const QuietStep& other) {
      tail = other.tail;
      armed_ = other.armed_;
      fullPathHash_ = other.fullPathHash_;
      until_ = other.until_;
      owner_ = other.owner_;
      slot_ = other.slot_;
      clip_ = other.clip_;
      data_ = other.data_;
      size_ = other.size_;
      length_ = other.length_;
      stamp_ = Next();
      return *this;
    }

    bool armed() const { return armed_; }
    int fullPathHash() const { return fullPathHash_; }
    float until() const { return until_; }
    const Ref<Object>& owner() const { return owner_; }  // what holds `slot`
    float* slot() const { return slot_; }
    const AnimationClip* clip() const { return clip_; }
    const AnimationEvent* data() const { return data_; }
    size_t size() const { return size_; }
    float length() const { return length_; }
    // Unique among all quiet steps and renewed by every setter: an animator reads the step
    // again only when it moved.
    uint64_t Stamp() const { return stamp_; }

    void Arm(int fullPathHash, Object* owner, float* slot, const AnimationClip* clip, const AnimationEvent* data,
             size_t size, float length) {
      armed_ = true;
      fullPathHash_ = fullPathHash;
      // Spares the reference's release and retain when the owner stays.
      if (owner_.Get() != owner) owner_ = owner;
      slot_ = slot;
      clip_ = clip;
      data_ = data;
      size_ = size;
      length_ = length;
      stamp_ = Next();
    }
    void Disarm() {
      armed_ = false;
      stamp_ = Next();
    }
    void SetUntil(float until) {
      until_ = until;
      stamp_ = Next();
    }

   private:
    static uint64_t Next() {
      static uint64_t last = 0;
      return ++last;
    }

   public:
    // What an animator's quiet step reads and writes comes first, together: one line, mostly.
    float tail = 0;  // written by the animator at every quiet step: no stamp

   private:
    float until_ = 0;
    uint64_t stamp_;
    Ref<Object> owner_;
    float* slot_ = nullptr;
    bool armed_ = false;
    int fullPathHash_ = 0;
    const AnimationClip* clip_ = nullptr;
    const AnimationEvent* data_ = nullptr;
    size_t size_ = 0;
    float length_ = 0;
  };
  QuietStep quiet;
};

}  // namespace engine
