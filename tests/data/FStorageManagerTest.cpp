/*
 * Runs an FStorageManager against files in a test folder and checks both the reported outcome and
 * the bytes on disk. A record file holds a length byte, the magic, then version, body size and CRC
 * as little-endian 32-bit values, a cipher flag and the body, which starts at offset 22 for an
 * 8-character magic. Records are saved to a main file and a .dup backup, and a load turns to the
 * backup when the main file is present but unusable. Tests steer ProbeRecord through static
 * settings and replace single file calls to force failures.
 */
#include "data/records/FStorageManager.h"

#include <fcntl.h>
#include <gtest/gtest.h>

#include <cerrno>
#include <functional>

#include "data/records/JsonSerializer.h"
#include "engine/Resources.h"
#include "platform/crypto/Aes.h"
#include "platform/crypto/Crc32.h"
#include "tests/data/RecordTestSupport.h"

namespace data::record::testing {
namespace {

using ZVLib::FStorageManager;

// Reads four bytes, lowest first: 9D 01 00 00 gives 413. The top byte is cast before its shift
// because it would otherwise be promoted to a signed int, which 0x80 and above would overflow. The
// caller makes sure that at + 4 is within the buffer.
std::uint32_t ReadUInt32(const Bytes& bytes, std::size_t at) {
  return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) | (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// The inverse of ReadUInt32. It overwrites bytes in place, so the buffer must already be long
// enough.
void PutUInt32(Bytes& bytes, std::size_t at, std::uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// A record file put together field by field.
struct FileParts {
  // Its length becomes the first byte of the file, so a shorter magic also moves every later field
  // forward.
  std::string magic = "RookNine";
  std::int32_t version = RecordBase::VERSION;
  std::optional<std::int32_t> size;   // the body's length when absent
  std::optional<std::uint32_t> crc;   // the body's CRC when absent
  std::uint8_t flag = 0;
  Bytes body;

  // Size and CRC are worked out from the final body unless they were set. A case that changes just
  // the body therefore still has a matching header, and gets past those checks to the fault it is
  // meant to show.
  Bytes Build() const {
    Bytes file;
    file.push_back(static_cast<std::uint8_t>(magic.size()));
    file.insert(file.end(), magic.begin(), magic.end());
    // Makes room for version, size and CRC, four bytes each. With an 8-character magic they land
    // at offsets 9, 13 and 17, and the flag follows at 21.
    file.resize(file.size() + 12);
    PutUInt32(file, 1 + magic.size(), static_cast<std::uint32_t>(version));
    PutUInt32(file, 5 + magic.size(), static_cast<std::uint32_t>(size.value_or(static_cast<std::int32_t>(body.size()))));
    PutUInt32(file, 9 + magic.size(), crc.value_or(platform::crypto::Crc32Jamcrc(body)));
    file.push_back(flag);
    file.insert(file.end(), body.begin(), body.end());
    return file;
  }
};

// Gives the encrypted form in which record bodies are stored. The result is dereferenced
// unchecked, so this is for input that is expected to encrypt.
Bytes Encrypted(std::string_view text) {
  return *Utility::Cryptography::AESUtility::Encrypt(platform::crypto::AsBytes(text));
}

class FStorageManagerTest : public RecordTest {
 protected:
  void SetUp() override {
    RecordTest::SetUp();
    manager_ = std::make_unique<FStorageManager>(std::make_shared<Record::JsonSerializer>());
  }

  std::shared_ptr<ProbeRecord> Probe(std::string value, std::int32_t number = 7) {
    auto probe = std::make_shared<ProbeRecord>();
    probe->value = std::move(value);
    probe->number = number;
    return probe;
  }

  Outcome SaveProbe(const std::shared_ptr<ProbeRecord>& probe) {
    Outcome outcome;
    manager_->Save(probe, outcome.Handler(), false);
    return outcome;
  }

  Outcome LoadProbe() {
    Outcome outcome;
    // These values differ from what the tests store, so a load that wrote into the caller's record
    // would show up in the check below.
    auto caller = Probe("caller", -1);
    manager_->Load(caller, outcome.Handler(), false);
    EXPECT_EQ(caller->value, "caller") << "the caller's record is never changed";
    return outcome;
  }

  // The path is asked of a temporary record each time, so it follows a change of the persistent
  // data path.
  std::string MainPath() { return ProbeRecord().filePath(); }
  std::string DupPath() { return MainPath() + ".dup"; }

  std::unique_ptr<FStorageManager> manager_;
};

TEST_F(FStorageManagerTest, SaveWritesTheHeaderTheEncryptedBodyAndAnIdenticalBackup) {
  const Outcome saved = SaveProbe(Probe("hello", 42));
  EXPECT_EQ(saved.calls, 1);
  EXPECT_EQ(saved.ret, IO_RESULT::SAVE_SUCCESS);
  EXPECT_EQ(saved.path, MainPath());

  const Bytes file = ReadBytes(MainPath());
  // The header plus at least one cipher block; the fixed offsets read below rely on this length.
  ASSERT_GE(file.size(), 22u + 16u);
  EXPECT_EQ(file[0], 8);
  EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 9), "RookNine");
  EXPECT_EQ(ReadUInt32(file, 9), 413u);
  const std::uint32_t size = ReadUInt32(file, 13);
  // The size field counts the body alone, so it is the file length less the 22 header bytes.
  // Encryption pads to whole blocks, which makes it a multiple of 16.
  EXPECT_EQ(size, file.size() - 22);
  EXPECT_EQ(size % 16, 0u);
  const Bytes body(file.begin() + 22, file.end());
  // The CRC covers the encrypted bytes as stored, so damage can be found without decrypting.
  EXPECT_EQ(ReadUInt32(file, 17), platform::crypto::Crc32Jamcrc(body));
  EXPECT_EQ(file[21], 0);
  EXPECT_EQ(BodyText(file), R"({"value":"hello","number":42})");
  EXPECT_EQ(ReadBytes(DupPath()), file);
  // Nothing but the two files is left behind.
  EXPECT_EQ(FolderFiles().size(), 2u);
}

TEST_F(FStorageManagerTest, LoadHandsOverANewObjectOfTheRecordsType) {
  SaveProbe(Probe("stored", 5));
  const Outcome loaded = LoadProbe();
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
  EXPECT_EQ(loaded.path, MainPath());
  ASSERT_TRUE(loaded.As<ProbeRecord>());
  EXPECT_EQ(loaded.As<ProbeRecord>()->value, "stored");
  EXPECT_EQ(loaded.As<ProbeRecord>()->number, 5);
  // The file has the same version as the loading record, so no update took place.
  EXPECT_FALSE(loaded.As<ProbeRecord>()->updatedFrom);
  EXPECT_FALSE(manager_->IsAccessing());
}

TEST_F(FStorageManagerTest, OlderFilesAreUpdatedAndNewerOnesFail) {
  // The static version is what a save writes and what a load compares with. It has to be switched
  // between the two calls to make a file look older or newer.
  ProbeRecord::currentVersion = 400;
  SaveProbe(Probe("old"));
  ProbeRecord::currentVersion = 413;
  Outcome loaded = LoadProbe();
  ASSERT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
  EXPECT_EQ(loaded.As<ProbeRecord>()->updatedFrom, 400);

  ProbeRecord::currentVersion = 414;
  SaveProbe(Probe("new"));  // main and backup both of the newer version
  ProbeRecord::currentVersion = 413;
  loaded = LoadProbe();
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_FAILED);
  // The main file is refused for its version, then the backup for the same reason. The path
  // reported is that of the last file tried.
  EXPECT_EQ(loaded.path, DupPath());
}

TEST_F(FStorageManagerTest, AnyDamagedBodyByteFallsBackToTheBackup) {
  SaveProbe(Probe("good"));
  const Bytes good = ReadBytes(MainPath());
  // Starts behind the header, so each round damages exactly one body byte of a fresh copy. The XOR
  // with a nonzero value always changes the byte, and the CRC then no longer matches.
  for (std::size_t at = 22; at < good.size(); ++at) {
    Bytes damaged = good;
    damaged[at] ^= 0x5A;
    WriteBytes(MainPath(), damaged);
    const Outcome loaded = LoadProbe();
    ASSERT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS) << at;
    EXPECT_EQ(loaded.path, DupPath());
    EXPECT_EQ(loaded.As<ProbeRecord>()->value, "good");
    EXPECT_EQ(ReadBytes(MainPath()), damaged) << "a load never repairs the main file";
  }
}

TEST_F(FStorageManagerTest, MissingAndEmptyMainFiles) {
  // With no files at all the result is NONE, which keeps a first start apart from a failed load.
  EXPECT_EQ(LoadProbe().ret, IO_RESULT::NONE);
  SaveProbe(Probe("backup"));
  std::filesystem::remove(MainPath());
  // Without a main file the backup is not consulted.
  Outcome loaded = LoadProbe();
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_EQ(loaded.ret, IO_RESULT::NONE);
  EXPECT_EQ(loaded.path, MainPath());

  // An empty main file counts as present but damaged, unlike a missing one, so here the backup is
  // used.
  WriteBytes(MainPath(), {});
  loaded = LoadProbe();
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
  EXPECT_EQ(loaded.path, DupPath());
  std::filesystem::remove(DupPath());
  loaded = LoadProbe();
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_FAILED);
  // With no backup to try, the failure is reported for the main file.
  EXPECT_EQ(loaded.path, MainPath());
}

// Falling back must not call the handler for the main file's failure first; the caller hears just
// the final result, with the backup's path.
TEST_F(FStorageManagerTest, ABackupThatFailsTooIsReportedOnce) {
  SaveProbe(Probe("x"));
  WriteBytes(MainPath(), {1, 2, 3});
  WriteBytes(DupPath(), {4, 5, 6});
  const Outcome loaded = LoadProbe();
  EXPECT_EQ(loaded.calls, 1);
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_FAILED);
  EXPECT_EQ(loaded.path, DupPath());
}

// Malformed main files, each alone and then with a good backup beside it.
TEST_F(FStorageManagerTest, MalformedFiles) {
  SaveProbe(Probe("good", 1));
  const Bytes good = ReadBytes(MainPath());
  const Bytes goodBody(good.begin() + 22, good.end());
  // Builds a file from the good encrypted body after one change, so each case differs from a
  // loadable file in one respect.
  auto parts = [&](std::function<void(FileParts&)> change) {
    FileParts p;
    p.body = goodBody;
    change(p);
    return p.Build();
  };
  struct Case {
    std::string name;
    Bytes file;
    // Whether the file still loads with no backup to help; most cases leave this false.
    bool loads = false;
  };
  const std::string block16 = R"({"value":"abcd"})";  // 16 bytes: its first cipher block holds no padding
  const std::vector<Case> cases = {
      {"empty file", {}},
      {"truncated in the magic", Bytes(good.begin(), good.begin() + 5)},
      {"truncated before the flag", Bytes(good.begin(), good.begin() + 21)},
      {"truncated body", Bytes(good.begin(), good.end() - 1)},
      {"wrong magic", parts([](FileParts& p) { p.magic = "RookNina"; })},
      {"magic in lower case", parts([](FileParts& p) { p.magic = "rooknine"; })},
      {"magic in upper case", parts([](FileParts& p) { p.magic = "ROOKNINE"; })},
      {"short magic", parts([](FileParts& p) { p.magic = "RookNin"; })},
      {"raw block magic", parts([](FileParts& p) { p.magic = "NO MAGIC"; })},
      {"negative body size", parts([](FileParts& p) { p.size = -1; })},
      {"body size past the end", parts([&](FileParts& p) { p.size = static_cast<std::int32_t>(goodBody.size() + 1); })},
      {"huge body size", parts([](FileParts& p) { p.size = INT32_MAX; })},
      {"CRC mismatch", parts([](FileParts& p) { p.crc = platform::crypto::Crc32Jamcrc(p.body) ^ 1u; })},
      {"bad padding", parts([&](FileParts& p) {
         const Bytes cipher = Encrypted(block16);
         // The full ciphertext has a second block that holds only padding. Cut to 16 bytes, the
         // text ends in a closing brace, which is no valid padding length, while size and CRC
         // still match.
         p.body.assign(cipher.begin(), cipher.begin() + 16);
       })},
      {"body not a whole block", parts([](FileParts& p) { p.body.pop_back(); })},
      {"body not JSON", parts([](FileParts& p) { p.body = Encrypted("not json"); })},
      {"body is JSON null", parts([](FileParts& p) { p.body = Encrypted("null"); })},
      {"body is a JSON array", parts([](FileParts& p) { p.body = Encrypted("[1,2]"); })},
      {"member of the wrong type", parts([](FileParts& p) { p.body = Encrypted(R"({"value":5})"); })},
      {"empty body", parts([](FileParts& p) { p.body.clear(); })},
      {"second cipher flag on a plain body", parts([](FileParts& p) { p.flag = 1; })},
      {"newer version", parts([](FileParts& p) { p.version = 414; })},
      {"trailing bytes", [&] {
         // The size field says where the body ends, so bytes after it are ignored.
         Bytes file = good;
         file.insert(file.end(), {'x', 'y', 'z', 0});
         return file;
       }(), true},
      {"unknown and missing members", parts([](FileParts& p) { p.body = Encrypted(R"({"value":"good","extra":[1]})"); }),
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous round leaves a good backup behind, which would rescue this file and hide its
    // failure.
    std::filesystem::remove(DupPath());
    WriteBytes(MainPath(), c.file);
    Outcome alone = LoadProbe();
    EXPECT_EQ(alone.calls, 1);
    EXPECT_EQ(alone.path, MainPath());
    if (c.loads) {
      EXPECT_EQ(alone.ret, IO_RESULT::LOAD_SUCCESS);
      ASSERT_TRUE(alone.As<ProbeRecord>());
      EXPECT_EQ(alone.As<ProbeRecord>()->value, "good");
      // A file that loads by itself never reaches the backup, so the second half does not apply.
      continue;
    }
    EXPECT_EQ(alone.ret, IO_RESULT::LOAD_FAILED);
    EXPECT_FALSE(manager_->IsAccessing());

    // The same malformed main file again, now with a good backup: the load must succeed from there
    // and still report once.
    WriteBytes(DupPath(), good);
    Outcome withBackup = LoadProbe();
    EXPECT_EQ(withBackup.calls, 1);
    EXPECT_EQ(withBackup.ret, IO_RESULT::LOAD_SUCCESS);
    EXPECT_EQ(withBackup.path, DupPath());
  }
}

TEST_F(FStorageManagerTest, TheSecondCipherRoundTrips) {
  ProbeRecord::secondCipher = true;
  const Outcome saved = SaveProbe(Probe("hidden", 3));
  ASSERT_EQ(saved.ret, IO_RESULT::SAVE_SUCCESS);
  const Bytes file = ReadBytes(MainPath());
  EXPECT_EQ(file[21], 1);
  const std::uint32_t size = ReadUInt32(file, 13);
  // With the second cipher, size and CRC describe the body before that cipher is applied, not the
  // bytes that follow the header.
  EXPECT_EQ(size, saved.binary.size());
  EXPECT_EQ(ReadUInt32(file, 17), platform::crypto::Crc32Jamcrc(saved.binary));
  // Seed (a millisecond, 0 to 999), password source, then a padded ciphertext of the body.
  EXPECT_LT(ReadUInt32(file, 22), 1000u);
  // Padding adds 1 to 16 bytes, so a body of 32 bytes takes 48 here: 22 + 8 + 48 makes a file of
  // 78.
  EXPECT_EQ(file.size(), 22u + 8u + (size / 16 + 1) * 16);

  const Outcome loaded = LoadProbe();
  ASSERT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
  EXPECT_TRUE(loaded.encrypt);
  EXPECT_EQ(loaded.binary, saved.binary);
  EXPECT_EQ(loaded.As<ProbeRecord>()->value, "hidden");

  Bytes damaged = file;
  damaged.back() ^= 1;
  WriteBytes(MainPath(), damaged);
  // The backup is an intact copy and would make the load succeed in spite of the damage.
  std::filesystem::remove(DupPath());
  EXPECT_EQ(LoadProbe().ret, IO_RESULT::LOAD_FAILED);
}

// Raw blocks use the same header with a magic of their own and version -1, and get no backup. The
// body is stored as given unless the second cipher is asked for.
TEST_F(FStorageManagerTest, RawBlocks) {
  const std::string path = folder_ + "/raw";
  Outcome saved;
  manager_->Save(Bytes{1, 2, 3}, path, false, saved.Handler());
  EXPECT_EQ(saved.ret, IO_RESULT::SAVE_SUCCESS);
  const Bytes file = ReadBytes(path);
  EXPECT_EQ(std::string(file.begin() + 1, file.begin() + 9), "NO MAGIC");
  EXPECT_EQ(ReadUInt32(file, 9), 0xFFFFFFFFu);
  // 22 header bytes and the 3 bytes of the block, with no padding.
  EXPECT_EQ(file.size(), 25u);
  EXPECT_FALSE(FileExists(path + ".dup"));

  Outcome loaded;
  manager_->Load(path, loaded.Handler());
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
  EXPECT_EQ(loaded.binary, (Bytes{1, 2, 3}));

  Outcome secret;
  // Overwrites the first block under the same path. The load takes no cipher argument, so it has
  // to learn from the file that the block is encrypted.
  manager_->Save(Bytes{9, 8}, path, true, secret.Handler());
  loaded = {};
  manager_->Load(path, loaded.Handler());
  EXPECT_EQ(loaded.binary, (Bytes{9, 8}));
  EXPECT_TRUE(loaded.encrypt);

  Outcome none;
  // An empty block or an empty path is nothing to save: the handler still runs once, with NONE,
  // and no file is created.
  manager_->Save(Bytes{}, folder_ + "/empty", false, none.Handler());
  EXPECT_EQ(none.calls, 1);
  EXPECT_EQ(none.ret, IO_RESULT::NONE);
  EXPECT_FALSE(FileExists(folder_ + "/empty"));
  none = {};
  manager_->Save(Bytes{1}, "", false, none.Handler());
  EXPECT_EQ(none.ret, IO_RESULT::NONE);
  none = {};
  manager_->Load(folder_ + "/missing", none.Handler());
  EXPECT_EQ(none.calls, 1);
  EXPECT_EQ(none.ret, IO_RESULT::NONE);
}

TEST_F(FStorageManagerTest, NoRecordOrNoPathReportsNone) {
  Outcome outcome;
  manager_->Save(nullptr, outcome.Handler());
  EXPECT_EQ(outcome.calls, 1);
  EXPECT_EQ(outcome.ret, IO_RESULT::NONE);
  outcome = {};
  // The null is typed so that it selects the record overload; Load also accepts a path.
  manager_->Load(std::shared_ptr<ZVLib::IFSerialize>(), outcome.Handler());
  EXPECT_EQ(outcome.ret, IO_RESULT::NONE);

  // Without a record cipher a record has no file name, so there is nothing to do.
  const std::string root = engine::Resources::Root();
  // Resets the engine state, then points the resource root at a folder without the cipher. The old
  // root is read beforehand and put back at the end, since it would otherwise stay changed for
  // later tests.
  engine::World::Reset();
  engine::Application::SetPersistentDataPath(folder_);
  engine::Application::SetIsPlaying(true);
  engine::Resources::SetRoot(folder_);
  outcome = {};
  manager_->Save(Probe("no key"), outcome.Handler());
  EXPECT_EQ(outcome.ret, IO_RESULT::NONE);
  EXPECT_TRUE(FolderFiles().empty());
  engine::Resources::SetRoot(root);
}

// A record the JSON serializer cannot write.
class OpaqueRecord final : public ZVLib::IFSerialize {
 public:
  // Takes its path from outside so that it can aim at files a ProbeRecord has already written.
  explicit OpaqueRecord(std::string path) : path_(std::move(path)) {}
  std::string magic() const override { return "RookNine"; }
  std::int32_t version() const override { return 413; }
  std::string filePath() override { return path_; }
  bool encrypt() const override { return false; }
  bool backup() const override { return true; }
  bool UpdateVersion(std::int32_t) override { return true; }

 private:
  std::string path_;
};

TEST_F(FStorageManagerTest, FailedSavesLeaveTheOldFiles) {
  SaveProbe(Probe("before"));
  const Bytes main = ReadBytes(MainPath());

  Outcome outcome;
  manager_->Save(std::make_shared<OpaqueRecord>(MainPath()), outcome.Handler());
  EXPECT_EQ(outcome.ret, IO_RESULT::SAVE_FAILED);
  // Serializing fails before either file is touched, so main and backup keep their old bytes.
  EXPECT_EQ(ReadBytes(MainPath()), main);
  EXPECT_EQ(ReadBytes(DupPath()), main);

  // A main file that cannot be replaced.
  std::filesystem::remove(MainPath());
  // A file cannot be renamed over a folder, so the last step of writing the main file fails. The
  // backup must then stay as it is, being the one good copy left.
  std::filesystem::create_directory(MainPath());
  const Outcome failed = SaveProbe(Probe("after"));
  EXPECT_EQ(failed.ret, IO_RESULT::SAVE_FAILED);
  EXPECT_EQ(ReadBytes(DupPath()), main);
  EXPECT_FALSE(FileExists(MainPath() + ".tmp"));
}

// Files of a newer version are moved to a .bad name before the older program writes its own, main
// and backup alike.
TEST_F(FStorageManagerTest, SavesNeverOverwriteANewerVersionsFile) {
  ProbeRecord::currentVersion = 500;
  SaveProbe(Probe("from the future"));
  const Bytes newer = ReadBytes(MainPath());
  ProbeRecord::currentVersion = 413;
  SaveProbe(Probe("now"));
  EXPECT_EQ(ReadBytes(MainPath() + ".bad"), newer);
  EXPECT_EQ(ReadBytes(DupPath() + ".bad"), newer);
  EXPECT_EQ(LoadProbe().As<ProbeRecord>()->value, "now");

  // A second newer file does not push out the first one.
  ProbeRecord::currentVersion = 501;
  // The files on disk are of version 413 at this point, older than 501, so they are replaced
  // without a copy being kept.
  SaveProbe(Probe("later"));
  ProbeRecord::currentVersion = 413;
  SaveProbe(Probe("now again"));
  EXPECT_EQ(ReadBytes(MainPath() + ".bad"), newer);
  // The .bad name is still taken by the version 500 file, so the next free name is used.
  EXPECT_TRUE(FileExists(MainPath() + ".bad2"));
}

// The new bytes are on the disk before anything happens to a newer version's files, and a
// save that cannot finish leaves them where they were.
TEST_F(FStorageManagerTest, AFailedSaveLeavesANewerVersionsFilesInPlace) {
  ProbeRecord::currentVersion = 500;
  SaveProbe(Probe("from the future"));
  const Bytes newer = ReadBytes(MainPath());
  ProbeRecord::currentVersion = 413;

  // The new main file cannot be written.
  std::filesystem::create_directory(MainPath() + ".tmp");
  EXPECT_EQ(SaveProbe(Probe("now")).ret, IO_RESULT::SAVE_FAILED);
  EXPECT_EQ(ReadBytes(MainPath()), newer);
  EXPECT_EQ(ReadBytes(DupPath()), newer);
  std::filesystem::remove(MainPath() + ".tmp");

  // The new backup cannot be written: the save counts, the newer backup stays.
  std::filesystem::create_directory(DupPath() + ".tmp");
  // The main file is already in place when the backup fails, so the save is a success. The main
  // file of the newer version has moved to .bad by then.
  EXPECT_EQ(SaveProbe(Probe("now")).ret, IO_RESULT::SAVE_SUCCESS);
  EXPECT_EQ(ReadBytes(DupPath()), newer);
  EXPECT_EQ(ReadBytes(MainPath() + ".bad"), newer);
  EXPECT_EQ(LoadProbe().As<ProbeRecord>()->value, "now");
}

TEST_F(FStorageManagerTest, ANewerFileThatCannotBeKeptIsNotReplaced) {
  ProbeRecord::currentVersion = 500;
  SaveProbe(Probe("from the future"));
  const Bytes newer = ReadBytes(MainPath());
  ProbeRecord::currentVersion = 413;

  int links = 0;
  // Stands in for the call that gives the old file its second name, and checks the order: new
  // bytes first in .tmp, the old file still under its own name.
  FStorageManager::SetFileCalls({.link = [&](const char* from, const char*) {
    ++links;
    EXPECT_TRUE(FileExists(std::string(from) + ".tmp")) << "the new bytes are written first";
    EXPECT_TRUE(FileExists(from)) << "the file stays under its name";
    errno = EIO;
    return -1;
  }});
  EXPECT_EQ(SaveProbe(Probe("now")).ret, IO_RESULT::SAVE_FAILED);
  // The save stops at the main file; the backup is not even tried.
  EXPECT_EQ(links, 1);
  EXPECT_EQ(ReadBytes(MainPath()), newer);
  EXPECT_EQ(ReadBytes(DupPath()), newer);
  EXPECT_EQ(FolderFiles().size(), 2u) << "no temporary file is left";
}

TEST_F(FStorageManagerTest, MovingAsideNeverReplacesAnEarlierCopy) {
  const std::string path = folder_ + "/file";
  WriteBytes(path + ".bad", {1});
  // Takes the names .bad2 to .bad9 as well, each file holding its own number, so an overwritten
  // copy would be noticed.
  for (std::uint8_t copy = 2; copy <= 9; ++copy) WriteBytes(path + ".bad" + std::to_string(copy), {copy});
  WriteBytes(path, {42});
  EXPECT_TRUE(manager_->MoveAside(path));
  EXPECT_FALSE(FileExists(path));
  EXPECT_EQ(ReadBytes(path + ".bad9"), Bytes{9});
  // The number after .bad can grow past one digit.
  EXPECT_EQ(ReadBytes(path + ".bad10"), Bytes{42});

  // A folder cannot take a second name; it is renamed to a free one.
  std::filesystem::create_directory(path);
  EXPECT_TRUE(manager_->MoveAside(path));
  EXPECT_TRUE(std::filesystem::is_directory(path + ".bad11"));
  EXPECT_TRUE(manager_->MoveAside(path)) << "nothing to move";
}

TEST_F(FStorageManagerTest, AFileThatCannotBeMovedAsideStays) {
  const std::string path = folder_ + "/file";
  WriteBytes(path, {7});
  FStorageManager::SetFileCalls({.link = [](const char*, const char*) {
    errno = EIO;
    return -1;
  }});
  EXPECT_FALSE(manager_->MoveAside(path));
  // If no second name can be made, the first is not removed either, so the content is never
  // without a name.
  EXPECT_EQ(ReadBytes(path), Bytes{7});
  EXPECT_EQ(FolderFiles().size(), 1u);
}

// Files that are there but cannot be read say nothing about their content: they fail apart
// from damaged ones. A folder in the file's place cannot be read.
TEST_F(FStorageManagerTest, UnreadableFilesAreNotTakenForDamagedOnes) {
  SaveProbe(Probe("good"));
  const Bytes good = ReadBytes(MainPath());
  // The order must match kNames below, which is indexed by these values.
  enum class Kind { Good, Damaged, Folder, Missing };
  auto put = [&](const std::string& path, Kind kind) {
    // The round before may have left a file or a filled folder here, so either is cleared away
    // first.
    std::filesystem::remove_all(path);
    if (kind == Kind::Good) WriteBytes(path, good);
    if (kind == Kind::Damaged) WriteBytes(path, {'j', 'u', 'n', 'k'});
    if (kind == Kind::Folder) std::filesystem::create_directories(path + "/inside");
  };
  // A good backup wins in any case. Otherwise one unreadable copy is enough for LOAD_IO_FAILED,
  // since it might hold good data; LOAD_FAILED needs every copy present to be damaged.
  const struct Case {
    Kind main, dup;
    IO_RESULT ret;
    // Whether the backup's path is reported, which is so whenever a backup is there to be tried.
    bool fromDup;
  } cases[] = {
      {Kind::Folder, Kind::Missing, IO_RESULT::LOAD_IO_FAILED, false},
      {Kind::Folder, Kind::Good, IO_RESULT::LOAD_SUCCESS, true},
      {Kind::Folder, Kind::Damaged, IO_RESULT::LOAD_IO_FAILED, true},
      {Kind::Folder, Kind::Folder, IO_RESULT::LOAD_IO_FAILED, true},
      {Kind::Damaged, Kind::Folder, IO_RESULT::LOAD_IO_FAILED, true},
      {Kind::Damaged, Kind::Damaged, IO_RESULT::LOAD_FAILED, true},
      {Kind::Damaged, Kind::Missing, IO_RESULT::LOAD_FAILED, false},
  };
  for (const Case& c : cases) {
    static constexpr const char* kNames[] = {"good", "damaged", "a folder", "missing"};
    SCOPED_TRACE(std::string("main ") + kNames[static_cast<int>(c.main)] + ", backup " +
                 kNames[static_cast<int>(c.dup)]);
    put(MainPath(), c.main);
    put(DupPath(), c.dup);
    const Outcome loaded = LoadProbe();
    EXPECT_EQ(loaded.calls, 1);
    EXPECT_EQ(loaded.ret, c.ret);
    EXPECT_EQ(loaded.path, c.fromDup ? DupPath() : MainPath());
    EXPECT_FALSE(manager_->IsAccessing());
  }
}

TEST_F(FStorageManagerTest, AReadErrorIsTriedOnceMore) {
  SaveProbe(Probe("good"));
  // Without a backup, a success can come only from opening the main file again.
  std::filesystem::remove(DupPath());
  int opens = 0, failures = 1;
  FStorageManager::SetFileCalls({.openForReading = [&](const char* path) {
    ++opens;
    // Fails as many opens as failures says, then passes on to the real call: with 1 the second
    // open works, with 2 both attempts fail.
    if (failures-- > 0) {
      errno = EMFILE;
      return -1;
    }
    return ::open(path, O_RDONLY | O_CLOEXEC);
  }});
  Outcome loaded = LoadProbe();
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_SUCCESS);
  EXPECT_EQ(loaded.path, MainPath());
  EXPECT_EQ(opens, 2);

  opens = 0;
  failures = 2;
  loaded = LoadProbe();
  EXPECT_EQ(loaded.ret, IO_RESULT::LOAD_IO_FAILED);
  EXPECT_EQ(opens, 2) << "one retry, no more";
}

TEST_F(FStorageManagerTest, SaveCreatesAMissingRecordFolder) {
  // Neither of the two folder levels exists yet, so the save has to create the whole path.
  engine::Application::SetPersistentDataPath(folder_ + "/new/folder");
  EXPECT_EQ(SaveProbe(Probe("x")).ret, IO_RESULT::SAVE_SUCCESS);
  EXPECT_TRUE(FileExists(ProbeRecord().filePath()));
}

TEST_F(FStorageManagerTest, AccessingIsSetWhileTheHandlerRuns) {
  bool during = false;
  manager_->Save(Probe("x"), [&](IO_RESULT, DataInfo&) { during = manager_->IsAccessing(); });
  // The handler has run by the time Save returns, and the flag is cleared only after it.
  EXPECT_TRUE(during);
  EXPECT_FALSE(manager_->IsAccessing());
  // A handler may be empty.
  manager_->Save(Probe("y"), {});
  EXPECT_FALSE(manager_->IsAccessing());
}

TEST_F(FStorageManagerTest, ExistsDeleteAndCrc) {
  const std::string path = folder_ + "/file";
  EXPECT_FALSE(manager_->Exists(path));
  WriteBytes(path, {});
  // An empty file does not count as existing.
  EXPECT_FALSE(manager_->Exists(path));
  WriteBytes(path, {1});
  EXPECT_TRUE(manager_->Exists(path));
  WriteBytes(path + ".dup", {1});
  EXPECT_TRUE(manager_->Delete(path));
  EXPECT_FALSE(FileExists(path));
  EXPECT_TRUE(FileExists(path + ".dup"));
  // Deleting a file that is already gone succeeds too, and the backup is left to the caller.
  EXPECT_TRUE(manager_->Delete(path));

  const std::string digits = "123456789";
  // This is the bitwise complement of the usual CRC-32 of these digits, CBF43926, because the
  // final inversion is left out.
  EXPECT_EQ(FStorageManager::CalcCRC(platform::crypto::AsBytes(digits), 0, 9), 0x340BC6D9u);
  // An empty range leaves the starting value unchanged.
  EXPECT_EQ(FStorageManager::CalcCRC(platform::crypto::AsBytes(digits), 0, 0), 0xFFFFFFFFu);
  // Ten bytes are asked of nine; a range past the end gives 0 instead of a CRC.
  EXPECT_EQ(FStorageManager::CalcCRC(platform::crypto::AsBytes(digits), 0, 10), 0u);
}

}  // namespace
}  // namespace data::record::testing
