#include "twophase/TableCache.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "twophase/Coordinates.h"
#include "twophase/Pruning.h"

namespace twophase {
namespace {

namespace fs = std::filesystem;

// Tables are cached in the build tree, never in the user's cache folder, also when the
// tests run without CTest (which sets the same folder).
const int kTestCache = ::setenv("XDG_CACHE_HOME", ROTIX_TEST_DIR "/table-cache", 0);

class TableCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = fs::path(ROTIX_TEST_DIR) /
              ("cache_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }

  bool Save(const std::vector<std::uint32_t>& a, const std::vector<std::uint8_t>& b,
            std::uint32_t version = 3) {
    CacheWriter writer("test tables", version);
    writer.Add(a);
    writer.Add(b);
    return writer.Save(folder_.string(), "t.bin");
  }
  // Both sections read back and checked, or false.
  bool Load(std::vector<std::uint32_t>& a, std::vector<std::uint8_t>& b, std::uint32_t version = 3,
            const char* name = "test tables") {
    CacheReader reader((folder_ / "t.bin").string(), name, version);
    return reader.Ok() && reader.Read(a) && reader.Read(b) && reader.Finish();
  }
  std::string FileBytes() {
    std::ifstream in(folder_ / "t.bin", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  void WriteBytes(const std::string& bytes) {
    std::ofstream(folder_ / "t.bin", std::ios::binary) << bytes;
  }

  fs::path folder_;
  const std::vector<std::uint32_t> numbers_ = {7, 0xFFFFFFFF, 3, 12345};
  const std::vector<std::uint8_t> bytes_ = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
};

TEST_F(TableCacheTest, SavedSectionsReadBackTheSame) {
  ASSERT_TRUE(Save(numbers_, bytes_));
  std::vector<std::uint32_t> a;
  std::vector<std::uint8_t> b;
  ASSERT_TRUE(Load(a, b));
  EXPECT_EQ(a, numbers_);
  EXPECT_EQ(b, bytes_);
  // Nothing but the file itself is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

// Whatever is wrong with a file, the reader refuses it rather than hand out its contents.
TEST_F(TableCacheTest, DamagedOrForeignFilesAreRefused) {
  ASSERT_TRUE(Save(numbers_, bytes_));
  const std::string good = FileBytes();
  const struct {
    const char* name;
    std::string bytes;
    std::uint32_t version;
    const char* tables;
  } kCases[] = {
      {"truncated", good.substr(0, good.size() - 5), 3, "test tables"},
      {"header only", good.substr(0, 56), 3, "test tables"},
      {"empty", "", 3, "test tables"},
      {"lengthened", good + "x", 3, "test tables"},
      {"byte changed in the data",
       [&] {
         std::string s = good;
         s[good.size() - 12] ^= 0x10;
         return s;
       }(),
       3, "test tables"},
      {"checksum changed",
       [&] {
         std::string s = good;
         s.back() ^= 1;
         return s;
       }(),
       3, "test tables"},
      {"other version", good, 4, "test tables"},
      {"other tables", good, 3, "other tables"},
  };
  for (const auto& c : kCases) {
    WriteBytes(c.bytes);
    std::vector<std::uint32_t> a;
    std::vector<std::uint8_t> b;
    EXPECT_FALSE(Load(a, b, c.version, c.tables)) << c.name;
  }
  std::vector<std::uint32_t> a;
  std::vector<std::uint8_t> b;
  fs::remove(folder_ / "t.bin");
  EXPECT_FALSE(Load(a, b)) << "missing";
}

TEST_F(TableCacheTest, AnUnwritableFolderIsSaidOnceAndNothingIsSaved) {
  // A folder under a plain file cannot be made, not even by root.
  fs::create_directories(folder_);
  std::ofstream(folder_ / "plain") << "x";
  std::vector<std::string> messages;
  SetCacheMessageHandler([&](const std::string& m) { messages.push_back(m); });
  CacheWriter writer("test tables", 1);
  writer.Add(numbers_);
  EXPECT_FALSE(writer.Save((folder_ / "plain" / "rotix").string(), "t.bin"));
  EXPECT_FALSE(writer.Save((folder_ / "plain" / "rotix").string(), "t.bin"));
  SetCacheMessageHandler({});
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_NE(messages[0].find("kept in memory only"), std::string::npos) << messages[0];
  EXPECT_NE(messages[0].find("plain/rotix"), std::string::npos) << messages[0];
}

// Each saver writes its own temporary file and renames it: the file is always one
// complete save, never a mix.
TEST_F(TableCacheTest, SavesRunningAtOnceLeaveOneCompleteFile) {
  const std::vector<std::uint32_t> big(1 << 20, 5);
  const std::vector<std::uint32_t> other(1 << 19, 9);
  {
    std::jthread first([&] {
      for (int i = 0; i < 5; ++i) EXPECT_TRUE(Save(big, bytes_));
    });
    std::jthread second([&] {
      for (int i = 0; i < 5; ++i) EXPECT_TRUE(Save(other, bytes_));
    });
  }
  std::vector<std::uint32_t> a;
  std::vector<std::uint8_t> b;
  ASSERT_TRUE(Load(a, b));
  EXPECT_TRUE(a == big || a == other);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder_), fs::directory_iterator()), 1);
}

TEST(CacheFolder, FollowsXdgCacheHomeOnlyWhenAbsolute) {
  const std::string home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
  const std::string saved =
      std::getenv("XDG_CACHE_HOME") != nullptr ? std::getenv("XDG_CACHE_HOME") : "";
  ::setenv("HOME", "/home/somebody", 1);
  ::setenv("XDG_CACHE_HOME", "/var/cache/me", 1);
  EXPECT_EQ(CacheFolder(), "/var/cache/me/rotix");
  ::setenv("XDG_CACHE_HOME", "relative/cache", 1);
  EXPECT_EQ(CacheFolder(), "/home/somebody/.cache/rotix");
  ::setenv("XDG_CACHE_HOME", "", 1);
  EXPECT_EQ(CacheFolder(), "/home/somebody/.cache/rotix");
  ::unsetenv("XDG_CACHE_HOME");
  EXPECT_EQ(CacheFolder(), "/home/somebody/.cache/rotix");
  ::setenv("HOME", home.c_str(), 1);
  if (!saved.empty()) ::setenv("XDG_CACHE_HOME", saved.c_str(), 1);
}

// The two-phase tables come from the cache when it holds them: they must be the tables
// a build makes.
TEST(TwoPhaseTables, FromTheCacheEqualThoseBuilt) {
  const MoveTables& cached = GetMoveTables();
  const MoveTables built = BuildMoveTables();
  EXPECT_EQ(cached.twist.Entries(), built.twist.Entries());
  EXPECT_EQ(cached.edgePerm.Entries(), built.edgePerm.Entries());
  EXPECT_EQ(cached.edgeComb.Entries(), built.edgeComb.Entries());
  const PruningTables& cachedPruning = GetPruningTables();
  const PruningTables builtPruning = BuildPruningTables(built);
  EXPECT_EQ(cachedPruning.flipTwist.Data(), builtPruning.flipTwist.Data());
  EXPECT_EQ(cachedPruning.cornerEdgeComb.Data(), builtPruning.cornerEdgeComb.Data());
  EXPECT_EQ(cachedPruning.edgePermClasses.classSym, builtPruning.edgePermClasses.classSym);
}

}  // namespace
}  // namespace twophase
