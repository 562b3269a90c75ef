#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "data/records/IFSerialize.h"
#include "platform/crypto/Bytes.h"

namespace ZVLib {

// Result of a record storage operation.
enum class IO_RESULT : std::int32_t {
  NONE = 0,
  SAVE_SUCCESS = 1,
  SAVE_FAILED = -1,
  LOAD_SUCCESS = 10,
  LOAD_FAILED = -10,
  // The file is there but could not be read (open or read error), so nothing is known about
  // its content; unlike LOAD_FAILED it calls for no repair.
  LOAD_IO_FAILED = -11,
};

struct DataInfo;

// Completion callback; sees the operation's description as the operation left it.
using FinishHandler = std::function<void(IO_RESULT ret, DataInfo& info)>;

// One save or load.
struct DataInfo {
  // Plain body bytes; for a raw save, the bytes to write.
  platform::crypto::Bytes binary;
  // The record being saved; for a load, the caller's record until a successful load puts
  // the newly read record object here.
  std::shared_ptr<IFSerialize> serializeInterface;
  // The file the operation works on (the ".dup" path during the backup retry).
  std::string filePath;
  FinishHandler finishHandler;
  // Second-cipher flag: for a save taken from the record or the caller, for a load the flag
  // found in the file.
  bool encrypt = false;
  bool backup = false;
  bool async = false;
};

}  // namespace ZVLib
