#pragma once

namespace VyWeb {

enum class ResponseErrorCode {
  None = 0,
  Success = 1,
  Failed = 2,
  ReturnStatusCode1xx = 3,
  ReturnStatusCode2xxNon200 = 4,
  ReturnStatusCode3xx = 5,
  ReturnStatusCode4xx = 6,
  ReturnStatusCode5xx = 7,
  Aborted = 8,
};

// The kind of a reply of this status: 200 Success, other 2xx and anything outside 100..599
// ReturnStatusCode2xxNon200, the other hundreds their own kind.
ResponseErrorCode ErrorCodeForStatus(int status);

}  // namespace VyWeb
