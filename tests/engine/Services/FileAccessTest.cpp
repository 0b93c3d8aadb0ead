#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Services/FileAccess.h"

using engine::FileAccess;

namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char pattern[] = "/tmp/ra-files-XXXXXX";
    Dir = mkdtemp(pattern);
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::string Path(const char* name) const { return FileAccess::Combine(Dir, name); }
  std::string Dir;
};

TEST_F(FileAccessTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  std::string error;
  ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "a long first content", error)) << error;
  ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "short", error)) << error;
  std::string text;
  ASSERT_TRUE(FileAccess::ReadAllText(Path("save.json"), text));
  EXPECT_EQ(text, "short");
  EXPECT_FALSE(FileAccess::Exists(Path("save.json.tmp")));
}

TEST_F(FileAccessTest, FailedWriteKeepsTheOldFileAndNamesThePath) {
  std::string error;
  ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "old", error));
  // A folder where the temporary file would go makes the write fail before the rename.
  std::filesystem::create_directory(Path("save.json.tmp"));
  EXPECT_FALSE(FileAccess::WriteAllTextAtomic(Path("save.json"), "new", error));
  EXPECT_NE(error.find(Path("save.json.tmp")), std::string::npos) << error;
  std::string text;
  FileAccess::ReadAllText(Path("save.json"), text);
  EXPECT_EQ(text, "old");
}

TEST_F(FileAccessTest, WriteIntoAMissingFolderFails) {
  std::string error;
  EXPECT_FALSE(FileAccess::WriteAllTextAtomic(Path("no/such/folder/save.json"), "x", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(FileAccessTest, PathsJoinWithOneSeparator) {
  EXPECT_EQ(FileAccess::Combine("/a/b", "c.json"), "/a/b/c.json");
  EXPECT_EQ(FileAccess::Combine("/a/b/", "c.json"), "/a/b/c.json");
  EXPECT_EQ(FileAccess::Combine("", "c.json"), "c.json");
  EXPECT_EQ(FileAccess::DirectoryOf("/a/b/c.json"), "/a/b");
  ASSERT_TRUE(FileAccess::CreateDirectories(Path("x/y/z")));
  EXPECT_TRUE(std::filesystem::is_directory(Path("x/y/z")));
}

}  // namespace
