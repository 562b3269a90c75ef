/*
 * Counts each request, refused ones too, and calls back before returning.
 */
#include "app/LocalAdvertisingIdentifier.h"

namespace app {

bool LocalAdvertisingIdentifier::Request(Answer answer) {
  ++requests;
  if (refuse) return false;
  if (answer) answer(id, trackingEnabled, {});
  return true;
}

}  // namespace app
