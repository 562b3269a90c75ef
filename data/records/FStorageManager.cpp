/*
 * Saves and loads record files made of a short header and a body that may be encrypted. Both Save
 * forms lead to RunSave, which builds the whole file in memory, flushes it to a temporary file and
 * renames that over the old one. Both Load forms lead to RunLoad, which reads the main file and
 * can fall back to its backup copy. One DataInfo carries the path, bytes, record and handler
 * through an operation, and Finish passes the result to the handler. Everything runs on the
 * calling thread.
 */
#include "data/records/FStorageManager.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <random>

#include "engine/Debug.h"
#include "engine/World.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Crc32.h"
#include "platform/crypto/Hmac.h"

namespace ZVLib {
namespace {

using platform::crypto::Bytes;
using platform::crypto::ByteView;

// This count and the two sizes below feed the key derivation and are not written to the file, so
// changing one makes existing encrypted files undecryptable.
constexpr int kSecondCipherIterations = 50;
// Both sizes are in bits: 256 gives a 32-byte key, 128 a 16-byte IV.
constexpr int kSecondCipherKeySize = 256;
constexpr int kSecondCipherBlockSize = 128;

// Lowest byte first whatever the processor's order: 0x01020304 is written as 04 03 02 01.
void PutInt32(Bytes& out, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

// Length in groups of 7 bits, lowest first, then the text's bytes.
void PutString(Bytes& out, std::string_view text) {
  auto length = static_cast<std::uint32_t>(text.size());
  while (length >= 0x80) {
    // The high bit says that another group follows. Length 300 becomes AC 02: its low seven bits
    // 0x2C with the flag, then 300 >> 7 = 2.
    out.push_back(static_cast<std::uint8_t>(length | 0x80));
    length >>= 7;
  }
  out.push_back(static_cast<std::uint8_t>(length));
  out.insert(out.end(), text.begin(), text.end());
}

// A cursor over bytes it does not own, so the buffer must outlive it. The reading methods return
// false when the data runs out; callers then give up, as a failed String may already have moved
// the position.
class Reader {
 public:
  explicit Reader(ByteView data) : data_(data) {}

  std::size_t Left() const { return data_.size() - at_; }

  bool Byte(std::uint8_t& value) {
    if (Left() < 1) return false;
    value = data_[at_++];
    return true;
  }

  bool UInt32(std::uint32_t& value) {
    // All four bytes are checked for first, so a failed read leaves the position where it was.
    if (Left() < 4) return false;
    value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<std::uint32_t>(data_[at_ + i]) << (8 * i);
    at_ += 4;
    return true;
  }

  bool Int32(std::int32_t& value) {
    std::uint32_t raw = 0;
    if (!UInt32(raw)) return false;
    value = static_cast<std::int32_t>(raw);
    return true;
  }

  bool String(std::string& text) {
    std::uint32_t length = 0;
    for (int shift = 0;; shift += 7) {
      // Shifts 0, 7, 14, 21 and 28 already cover 32 bits; a sixth group means malformed data and
      // would shift too far.
      if (shift == 35) return false;
      std::uint8_t part = 0;
      if (!Byte(part)) return false;
      length |= static_cast<std::uint32_t>(part & 0x7F) << shift;
      if ((part & 0x80) == 0) break;
    }
    // The length comes from the file, so it must fit a signed 32-bit value and the bytes left
    // before anything is copied.
    if (static_cast<std::int32_t>(length) < 0 || length > Left()) return false;
    text.assign(reinterpret_cast<const char*>(data_.data() + at_), length);
    at_ += length;
    return true;
  }

  // Does no bounds check of its own: the caller must have compared count with Left().
  ByteView Take(std::size_t count) {
    const ByteView part = data_.subspan(at_, count);
    at_ += count;
    return part;
  }

  ByteView Rest() const { return data_.subspan(at_); }

 private:
  ByteView data_;
  std::size_t at_ = 0;
};

// Replaceable file calls; an empty entry means the real system call. The reset hook is registered
// on first use and restores the empty entries.
FStorageManager::FileCalls& Calls() {
  static FStorageManager::FileCalls calls;
  static engine::ResetHookRegistration reset([] { calls = {}; });
  return calls;
}

int OpenForReading(const std::string& path) {
  const auto& open = Calls().openForReading;
  return open ? open(path.c_str()) : ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

int Link(const std::string& from, const std::string& to) {
  const auto& link = Calls().link;
  return link ? link(from.c_str(), to.c_str()) : ::link(from.c_str(), to.c_str());
}

int Rename(const std::string& from, const std::string& to) {
  const auto& rename = Calls().rename;
  return rename ? rename(from.c_str(), to.c_str()) : ::rename(from.c_str(), to.c_str());
}

// On failure errno holds the cause. An empty file is a success with no bytes, not nullopt.
std::optional<Bytes> ReadOnce(const std::string& path) {
  const int fd = OpenForReading(path);
  if (fd < 0) return std::nullopt;
  Bytes data;
  std::uint8_t buffer[16384];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      // close() may overwrite errno, which ReadWholeFile still needs for its message.
      const int error = errno;
      ::close(fd);
      errno = error;
      return std::nullopt;
    }
    if (got == 0) break;
    data.insert(data.end(), buffer, buffer + got);
  }
  ::close(fd);
  return data;
}

// Open and read errors are often passing (no descriptor free, a busy device), so one more
// try before the file counts as unreadable.
std::optional<Bytes> ReadWholeFile(const std::string& path) {
  if (auto data = ReadOnce(path)) return data;
  auto data = ReadOnce(path);
  if (!data) {
    engine::Debug::LogError("record storage: a record file could not be read: " + std::string(std::strerror(errno)));
  }
  return data;
}

// write() may take fewer bytes than offered, so the loop continues from where it stopped.
bool WriteAll(int fd, ByteView bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (put < 0 && errno == EINTR) continue;
    // A result of 0 counts as failure too; otherwise the loop could spin without progress.
    if (put <= 0) return false;
    done += static_cast<std::size_t>(put);
  }
  return true;
}

// Flushes the folder entry, so that a new name survives a power loss as well as the file's
// content. Best effort: failures are not reported.
void SyncFolderOf(const std::string& path) {
  const std::string folder = std::filesystem::path(path).parent_path().string();
  const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// Writes the bytes to a temporary file beside `path` and flushes them; its name, or nothing
// when it could not be written whole.
std::optional<std::string> WriteTemporary(const std::string& path, ByteView bytes) {
  std::error_code error;
  const auto folder = std::filesystem::path(path).parent_path();
  // The error is not looked at, because the open below fails if the folder is still absent.
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  // Staying in the same folder keeps both names on one file system, which rename() needs.
  std::string temporary = path + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  // close() comes first in the expression, so the descriptor is released even when writing failed.
  ok = ::close(fd) == 0 && ok;
  if (!ok) {
    ::unlink(temporary.c_str());
    return std::nullopt;
  }
  return temporary;
}

// Gives the flushed temporary file the name `path`, replacing what is there in one step.
bool Commit(const std::string& temporary, const std::string& path) {
  // Other readers see either the whole old file or the whole new one, never a mixture.
  if (Rename(temporary, path) != 0) return false;
  SyncFolderOf(path);
  return true;
}

// Unknown keeps a failed stat apart from a proven absence, so a file that merely could not be
// examined is not treated as gone.
enum class PathState { Missing, Present, Unknown };

PathState StateOf(const std::string& path) {
  struct stat info {};
  if (::stat(path.c_str(), &info) == 0) return PathState::Present;
  // ENOTDIR means that a parent in the path is not a folder, so no file can exist there.
  return errno == ENOENT || errno == ENOTDIR ? PathState::Missing : PathState::Unknown;
}

// "x.bad", "x.bad2", "x.bad3", ...
std::string AsideName(const std::string& path, unsigned copy) {
  std::string name = path + std::string(FStorageManager::badKey);
  if (copy > 1) name += std::to_string(copy);
  return name;
}

// Gives the file a second name, the first free aside name, without replacing anything; 0, or
// the errno of the link that failed.
int LinkAside(const std::string& path) {
  // The loop ends once the counter wraps to 0, after every number has been tried.
  for (unsigned copy = 1; copy != 0; ++copy) {
    if (Link(path, AsideName(path, copy)) == 0) {
      SyncFolderOf(path);
      return 0;
    }
    // link() refuses a taken name instead of replacing it, so trying and checking are one step;
    // only EEXIST moves on to the next name.
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

bool EndsWith(std::string_view text, std::string_view end) {
  // The size test must come first, as the subtraction would wrap for a shorter text.
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Code units that do not form a character become U+FFFD.
std::string Utf16LeToUtf8(ByteView bytes) {
  std::string text;
  auto unit = [&](std::size_t i) {
    // Lowest byte first: 41 00 gives 0x0041.
    return static_cast<std::uint32_t>(bytes[2 * i] | (bytes[2 * i + 1] << 8));
  };
  auto put = [&](std::uint32_t c) {
    if (c < 0x80) {
      text += static_cast<char>(c);
    } else if (c < 0x800) {
      text += static_cast<char>(0xC0 | (c >> 6));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      text += static_cast<char>(0xE0 | (c >> 12));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    } else {
      text += static_cast<char>(0xF0 | (c >> 18));
      text += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      text += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      text += static_cast<char>(0x80 | (c & 0x3F));
    }
  };
  // An odd last byte is ignored.
  const std::size_t units = bytes.size() / 2;
  for (std::size_t i = 0; i < units; ++i) {
    const std::uint32_t c = unit(i);
    if (c >= 0xD800 && c < 0xDC00 && i + 1 < units && unit(i + 1) >= 0xDC00 && unit(i + 1) < 0xE000) {
      // Joins a surrogate pair: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The
      // extra step of i then skips the second half.
      put(0x10000 + ((c - 0xD800) << 10) + (unit(i + 1) - 0xDC00));
      ++i;
    } else if (c >= 0xD800 && c < 0xE000) {
      put(0xFFFD);
    } else {
      put(c);
    }
  }
  return text;
}

Bytes Int32Bytes(std::int32_t value) {
  Bytes out;
  PutInt32(out, static_cast<std::uint32_t>(value));
  return out;
}

}  // namespace

FStorageManager::FStorageManager(std::shared_ptr<data::record::IRecordSerializer> serializer)
    : serializer_(std::move(serializer)) {}

void FStorageManager::Save(std::shared_ptr<IFSerialize> record, FinishHandler finishHandler, bool async) {
  DataInfo info;
  info.serializeInterface = std::move(record);
  info.finishHandler = std::move(finishHandler);
  info.async = async;
  if (info.serializeInterface) {
    info.filePath = info.serializeInterface->filePath();
    info.encrypt = info.serializeInterface->encrypt();
    info.backup = info.serializeInterface->backup();
  }
  // Without a record or a path there is nothing to do; the handler gets NONE, which is neither
  // success nor failure.
  if (!info.serializeInterface || info.filePath.empty()) {
    Finish(IO_RESULT::NONE, info);
    return;
  }
  // The game never asks for a worker; asynchronous requests run at once as well.
  RunSave(info);
}

void FStorageManager::Save(Bytes binary, std::string filePath, bool encrypt, FinishHandler finishHandler,
                           bool async) {
  DataInfo info;
  info.binary = std::move(binary);
  info.filePath = std::move(filePath);
  info.encrypt = encrypt;
  info.finishHandler = std::move(finishHandler);
  info.async = async;
  // An empty raw body counts as nothing to save, whereas a record that serializes to no bytes is
  // still written as a file with a header.
  if (info.binary.empty() || info.filePath.empty()) {
    Finish(IO_RESULT::NONE, info);
    return;
  }
  RunSave(info);
}

void FStorageManager::Load(std::shared_ptr<IFSerialize> record, FinishHandler finishHandler, bool async) {
  DataInfo info;
  info.serializeInterface = std::move(record);
  info.finishHandler = std::move(finishHandler);
  info.async = async;
  if (info.serializeInterface) info.filePath = info.serializeInterface->filePath();
  // A missing file ends as NONE, so a first start differs from a failed load, and the backup is
  // not consulted. A path in the Unknown state goes on, and reading it decides.
  if (!info.serializeInterface || info.filePath.empty() || StateOf(info.filePath) == PathState::Missing) {
    Finish(IO_RESULT::NONE, info);
    return;
  }
  RunLoad(info);
}

void FStorageManager::Load(std::string filePath, FinishHandler finishHandler, bool async) {
  DataInfo info;
  info.filePath = std::move(filePath);
  info.finishHandler = std::move(finishHandler);
  info.async = async;
  // With no record to fill, the handler is the only way to receive the bytes, so a load without
  // one does nothing.
  if (!info.finishHandler || info.filePath.empty() || StateOf(info.filePath) == PathState::Missing) {
    Finish(IO_RESULT::NONE, info);
    return;
  }
  RunLoad(info);
}

void FStorageManager::RunSave(DataInfo& info) {
  SetAccessing(true);
  IFSerialize* record = info.serializeInterface.get();
  if (record != nullptr) {
    // Serializers may append to the buffer, so it has to start empty.
    info.binary.clear();
    if (!serializer_->Serialize(info.binary, *record)) {
      Finish(IO_RESULT::SAVE_FAILED, info);
      return;
    }
  }
  const std::string magic = record != nullptr ? record->magic() : std::string(NO_MAGIC);
  const std::int32_t version = record != nullptr ? record->version() : NO_VERSION;
  // The size is stored as a signed 32-bit value and read back as one, so larger bodies are
  // refused.
  if (info.binary.size() > static_cast<std::size_t>(INT32_MAX) - HEADER_SIZE) {
    Finish(IO_RESULT::SAVE_FAILED, info);
    return;
  }

  Bytes file;
  file.reserve(HEADER_SIZE + info.binary.size() + 32);
  // ReadFile expects exactly this order: magic, version, size, CRC, flag. A two-byte magic gives 3
  // + 4 + 4 + 4 + 1 = 16 bytes before the body.
  PutString(file, magic);
  PutInt32(file, static_cast<std::uint32_t>(version));
  // Size and CRC describe the plain body even when the file is encrypted, which lets a load trim
  // and verify the decrypted result.
  PutInt32(file, static_cast<std::uint32_t>(info.binary.size()));
  PutInt32(file, CalcCRC(info.binary, 0, info.binary.size()));
  file.push_back(info.encrypt ? 1 : 0);
  if (info.encrypt) {
    if (!EncryptFile(file, info.binary, info.binary.size())) {
      Finish(IO_RESULT::SAVE_FAILED, info);
      return;
    }
  } else {
    file.insert(file.end(), info.binary.begin(), info.binary.end());
  }

  // Nothing of the old files is touched before the new bytes are on the disk.
  const auto temporary = WriteTemporary(info.filePath, file);
  if (!temporary) {
    Finish(IO_RESULT::SAVE_FAILED, info);
    return;
  }
  // KeepNewer must run before Commit, because the rename drops the old file's name. If either
  // fails, only the temporary file is removed. Raw saves skip the check, having no record version
  // to compare.
  if ((record != nullptr && !KeepNewer(info.filePath, *record)) || !Commit(*temporary, info.filePath)) {
    ::unlink(temporary->c_str());
    Finish(IO_RESULT::SAVE_FAILED, info);
    return;
  }
  if (info.backup && record != nullptr) {
    // A failed copy leaves the old one; the save still counts.
    const std::string backupPath = info.filePath + std::string(backupKey);
    if (const auto copy = WriteTemporary(backupPath, file)) {
      if (!KeepNewer(backupPath, *record) || !Commit(*copy, backupPath)) ::unlink(copy->c_str());
    }
  }
  Finish(IO_RESULT::SAVE_SUCCESS, info);
}

// Returns whether `path` may be replaced. A file with the same magic and a higher version is
// linked aside first: version 5 on disk against a record at 3 is kept. A broken header, another
// magic or an equal or lower version is simply overwritten.
bool FStorageManager::KeepNewer(const std::string& path, const IFSerialize& record) {
  const PathState state = StateOf(path);
  if (state == PathState::Missing) return true;
  // What cannot be read is kept as well: it may be a good file.
  bool keep = true;
  if (state == PathState::Present) {
    if (const auto data = ReadWholeFile(path)) {
      Reader reader(*data);
      std::string magic;
      std::int32_t version = 0;
      keep = reader.String(magic) && reader.Int32(version) && magic == record.magic() && version > record.version();
    }
  }
  if (!keep) return true;
  // A link rather than a move, so `path` still names the old file until Commit replaces it.
  if (LinkAside(path) == 0) return true;
  engine::Debug::LogError("record storage: a record file to keep could not be set aside; the save is dropped");
  return false;
}

void FStorageManager::RunLoad(DataInfo& info) {
  SetAccessing(true);
  IO_RESULT ret = ReadFile(info);
  const std::string backupPath = info.filePath + std::string(backupKey);
  // The suffix test stops a load that was given the backup path itself from looking for a backup
  // of the backup.
  if ((ret == IO_RESULT::LOAD_FAILED || ret == IO_RESULT::LOAD_IO_FAILED) && !EndsWith(info.filePath, backupKey) &&
      StateOf(backupPath) != PathState::Missing) {
    // One more try from the backup copy; its result answers for both, except that a main file
    // that could not be read is not known to be damaged.
    const bool mainUnread = ret == IO_RESULT::LOAD_IO_FAILED;
    SetAccessing(false);
    info.filePath = backupPath;
    SetAccessing(true);
    ret = ReadFile(info);
    if (ret == IO_RESULT::LOAD_FAILED && mainUnread) ret = IO_RESULT::LOAD_IO_FAILED;
  }
  // filePath now names the file that was read last, so the handler can tell whether the backup
  // answered.
  Finish(ret, info);
}

// Reads and checks one file. The caller's record is replaced only after every check has passed, so
// a failed load leaves that pointer alone.
IO_RESULT FStorageManager::ReadFile(DataInfo& info) {
  const auto data = ReadWholeFile(info.filePath);
  if (!data) return IO_RESULT::LOAD_IO_FAILED;
  IFSerialize* record = info.serializeInterface.get();
  Reader reader(*data);
  std::string magic;
  std::int32_t version = 0;
  if (!reader.String(magic) || !reader.Int32(version)) return IO_RESULT::LOAD_FAILED;
  // Only a load with a record checks the magic; a raw load accepts any.
  if (record != nullptr && magic != record->magic()) return IO_RESULT::LOAD_FAILED;

  std::int32_t size = 0;
  std::uint32_t crc = 0;
  std::uint8_t flag = 0;
  if (!reader.Int32(size) || !reader.UInt32(crc) || !reader.Byte(flag)) return IO_RESULT::LOAD_FAILED;
  // Checked before Take, which relies on it. In an encrypted file the bytes left also include the
  // seed and password source.
  if (size < 0 || static_cast<std::size_t>(size) > reader.Left()) return IO_RESULT::LOAD_FAILED;
  info.encrypt = flag != 0;
  const auto bodySize = static_cast<std::size_t>(size);
  Bytes body;
  if (info.encrypt) {
    if (!DecryptFile(reader.Rest(), body, bodySize)) return IO_RESULT::LOAD_FAILED;
  } else {
    const ByteView plain = reader.Take(bodySize);
    body.assign(plain.begin(), plain.end());
  }
  // Computed over the plain body, so it also catches a decryption that produced wrong bytes.
  if (CalcCRC(body, 0, body.size()) != crc) return IO_RESULT::LOAD_FAILED;
  info.binary = std::move(body);

  if (record != nullptr) {
    // The caller's record only tells the serializer which type to create; the values go into a new
    // object.
    auto loaded = serializer_->Deserialize(info.binary, *record);
    if (!loaded) return IO_RESULT::LOAD_FAILED;
    // With the type at version 3, a file at 4 is refused, while one at 2 is accepted and
    // UpdateVersion(2) is told the version it came from.
    if (version > loaded->version()) return IO_RESULT::LOAD_FAILED;
    if (version < loaded->version()) loaded->UpdateVersion(version);
    info.serializeInterface = std::move(loaded);
  }
  return IO_RESULT::LOAD_SUCCESS;
}

void FStorageManager::Finish(IO_RESULT ret, DataInfo& info) {
  // After RunSave or RunLoad the handler runs with the accessing flag still set. The lock is not
  // held meanwhile, so the handler may call IsAccessing().
  if (info.finishHandler) info.finishHandler(ret, info);
  SetAccessing(false);
}

bool FStorageManager::Delete(const std::string& filePath) {
  std::error_code error;
  // Removing a file that does not exist sets no error, so that counts as success.
  std::filesystem::remove(filePath, error);
  if (error) {
    engine::Debug::LogError("record storage: a record file could not be deleted: " + error.message());
    return false;
  }
  return true;
}

// Frees the name `filePath` while keeping the content under an aside name; a missing file is
// already success. Linking before unlinking means the content has at least one name throughout.
bool FStorageManager::MoveAside(const std::string& filePath) {
  const PathState state = StateOf(filePath);
  if (state == PathState::Missing) return true;
  bool moved = false;
  if (state == PathState::Present) {
    const int error = LinkAside(filePath);
    if (error == 0) {
      // If the unlink fails, both names remain and the call reports failure.
      moved = ::unlink(filePath.c_str()) == 0;
    } else if (error == EPERM || error == EMLINK || error == ENOTSUP) {
      // No second name possible (a folder, or a file system without hard links): rename to
      // the first free name instead.
      for (unsigned copy = 1; copy != 0; ++copy) {
        const std::string target = AsideName(filePath, copy);
        const PathState taken = StateOf(target);
        if (taken == PathState::Present) continue;
        // rename() would replace an existing target, so only a name proven Missing is used; an
        // Unknown one ends the search as a failure.
        moved = taken == PathState::Missing && Rename(filePath, target) == 0;
        break;
      }
    }
  }
  if (!moved) {
    engine::Debug::LogError("record storage: a damaged record file could not be moved aside");
    return false;
  }
  SyncFolderOf(filePath);
  return true;
}

void FStorageManager::SetFileCalls(FileCalls calls) { Calls() = std::move(calls); }

// Stricter than StateOf: a folder or an empty file does not count as existing.
bool FStorageManager::Exists(const std::string& filePath) const {
  struct stat info {};
  return ::stat(filePath.c_str(), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0;
}

bool FStorageManager::IsAccessing() const {
  // The lock covers the flag alone, so the answer may be outdated once it is returned.
  std::lock_guard lock(sync_);
  return isAccessing_;
}

void FStorageManager::SetAccessing(bool accessing) {
  std::lock_guard lock(sync_);
  isAccessing_ = accessing;
}

std::uint32_t FStorageManager::CalcCRC(ByteView buffer, std::size_t offset, std::size_t size) {
  // Subtracting avoids overflow in offset + size. For 10 bytes, offset 8 and size 3, 10 - 8 = 2 is
  // less than 3 and the result is 0.
  if (offset > buffer.size() || buffer.size() - offset < size) return 0;
  return platform::crypto::Crc32Jamcrc(buffer.subspan(offset, size));
}

// Appends seed, password source and cipher text, the order in which DecryptFile reads them. Key
// and IV are derived from the first two, so a load can rebuild them. On failure `out` is
// unchanged.
bool FStorageManager::EncryptFile(Bytes& out, ByteView bs, std::size_t size) {
  if (size > bs.size()) return false;
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  // The milliseconds within the current second, 0 to 999.
  const auto seed = static_cast<std::int32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now).count() % 1000);
  // FNV-1a over the clock's count; any hash will do, its value travels in the file.
  std::uint32_t hash = 2166136261u;
  auto count = static_cast<std::uint64_t>(now.count());
  for (int i = 0; i < 8; ++i, count >>= 8) hash = (hash ^ (count & 0xFF)) * 16777619u;
  const auto passwordSource = static_cast<std::int32_t>(hash);

  // The password is these four bytes read as two UTF-16 units: 0x00420041 is stored as 41 00 42 00
  // and gives "AB".
  const Bytes sourceBytes = Int32Bytes(passwordSource);
  Bytes key, iv;
  if (!GenerateKeyFromPassword(Utf16LeToUtf8(sourceBytes), CalcSolt(seed), kSecondCipherKeySize, key,
                               kSecondCipherBlockSize, iv)) {
    return false;
  }
  const auto cipher = platform::crypto::AesCbcEncrypt(key, iv, bs.first(size));
  if (!cipher) return false;
  PutInt32(out, static_cast<std::uint32_t>(seed));
  out.insert(out.end(), sourceBytes.begin(), sourceBytes.end());
  out.insert(out.end(), cipher->begin(), cipher->end());
  return true;
}

bool FStorageManager::DecryptFile(ByteView in, Bytes& bs, std::size_t size) {
  Reader reader(in);
  std::int32_t seed = 0, passwordSource = 0;
  if (!reader.Int32(seed) || !reader.Int32(passwordSource)) return false;
  Bytes key, iv;
  if (!GenerateKeyFromPassword(Utf16LeToUtf8(Int32Bytes(passwordSource)), CalcSolt(seed), kSecondCipherKeySize,
                               key, kSecondCipherBlockSize, iv)) {
    return false;
  }
  auto plain = platform::crypto::AesCbcDecrypt(key, iv, reader.Rest());
  // Fewer bytes than the header promised means damage; extra ones are cut off by the resize.
  if (!plain || plain->size() < size) return false;
  plain->resize(size);
  bs = std::move(*plain);
  return true;
}

std::string FStorageManager::CalcSolt(std::int32_t seed) {
  // The standard fixes mt19937's sequence, so the same seed gives the same salt everywhere.
  std::mt19937 generator(static_cast<std::uint32_t>(seed));
  // Overwrites the member array on each call, taking the low byte of each generated number in
  // sequence.
  for (auto& byte : soltArray_) byte = static_cast<std::uint8_t>(generator() & 0xFF);
  // Saving and loading must share this conversion, replacement characters included, or the derived
  // keys would differ.
  return Utf16LeToUtf8(soltArray_);
}

// Derives key and IV in one run and splits the result: with 256 and 128 bits, 48 bytes, of which
// the first 32 are the key and the last 16 the IV.
bool FStorageManager::GenerateKeyFromPassword(const std::string& password, const std::string& solt, int keySize,
                                              Bytes& key, int blockSize, Bytes& iv) {
  const auto keyBytes = static_cast<std::size_t>(keySize / 8);
  const auto ivBytes = static_cast<std::size_t>(blockSize / 8);
  const Bytes derived = platform::crypto::Pbkdf2HmacSha1(platform::crypto::AsBytes(password),
                                                         platform::crypto::AsBytes(solt), kSecondCipherIterations,
                                                         keyBytes + ivBytes);
  // A result of another length is refused, since the split below relies on it.
  if (derived.size() != keyBytes + ivBytes) return false;
  key.assign(derived.begin(), derived.begin() + static_cast<std::ptrdiff_t>(keyBytes));
  iv.assign(derived.begin() + static_cast<std::ptrdiff_t>(keyBytes), derived.end());
  return true;
}

}  // namespace ZVLib
