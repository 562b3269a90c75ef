/*
 * Sorts a status by testing 200 first and then the hundreds. What matches no test falls through to
 * the last line, so 204 gives ReturnStatusCode2xxNon200, and so do 0 and 600.
 */
#include "net/transport/ResponseErrorCode.h"

namespace VyWeb {

ResponseErrorCode ErrorCodeForStatus(int status) {
  if (status == 200) return ResponseErrorCode::Success;
  if (status >= 100 && status <= 199) return ResponseErrorCode::ReturnStatusCode1xx;
  if (status >= 300 && status <= 399) return ResponseErrorCode::ReturnStatusCode3xx;
  if (status >= 400 && status <= 499) return ResponseErrorCode::ReturnStatusCode4xx;
  if (status >= 500 && status <= 599) return ResponseErrorCode::ReturnStatusCode5xx;
  return ResponseErrorCode::ReturnStatusCode2xxNon200;
}

}  // namespace VyWeb
