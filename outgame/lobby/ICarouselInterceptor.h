#pragma once

namespace OutGame {

// An owner that may take a carousel's page change over (to ask the player first, say) and
// later turn the page itself through the carousel's arrow operations.
class ICarouselInterceptor {
 public:
  virtual ~ICarouselInterceptor() = default;
  // True: the owner handles the change; the carousel does nothing.
  virtual bool CarouselInterceptor(bool isLeft) = 0;
};

}  // namespace OutGame
