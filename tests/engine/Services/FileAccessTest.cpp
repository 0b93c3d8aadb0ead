/*
 * Checks how files are saved, created, classified and cleaned up on a real file system, with
 * links, folders, FIFOs and leftovers placed in the way. Each test gets a new temporary folder,
 * and the fixture's helpers build paths in it, read files back and list its names. Many tests
 * plant a "victim" file and read it again afterwards, since writing through a link would show up
 * there and not in the returned result.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>

#include "engine/Services/FileAccess.h"
#include "tests/support/WriteFailure.h"
#include "tests/support/TempFolder.h"

using engine::FileAccess;

namespace {

class FileAccessTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Dir = testsupport::NewTempFolder("ra-files");
  }
  void TearDown() override { std::filesystem::remove_all(Dir); }
  std::string Path(const std::string& name) const { return FileAccess::Combine(Dir, name); }
  std::string Read(const std::string& name) const {
    std::string text;
    // A failed read gives a marker text, so a comparison with the expected content fails with a
    // readable message.
    if (!FileAccess::ReadAllText(Path(name), text)) return "(missing)";
    return text;
  }
  // Names in the folder.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& e : std::filesystem::directory_iterator(Dir)) names.push_back(e.path().filename().string());
    // directory_iterator gives entries in no fixed order, so they are sorted to be compared with
    // literal lists.
    std::sort(names.begin(), names.end());
    return names;
  }
  std::string Dir;
};

TEST_F(FileAccessTest, AtomicWriteReplacesTheWholeFileAndLeavesNoTemporary) {
  std::string error;
  ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "a long first content", error)) << error;
  // The second text is shorter on purpose. Writing it over the first in place without truncating
  // would leave "shortg first content".
  ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "short", error)) << error;
  EXPECT_EQ(Read("save.json"), "short");
  EXPECT_EQ(Names(), std::vector<std::string>{"save.json"});
}

TEST_F(FileAccessTest, FailedWriteKeepsTheOldFileAndNamesThePath) {
  std::string error;
  ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "old", error));
  {
    // The new content does not fit: the write fails before the rename.
    enginetest::FileGrowthLimit full;
    EXPECT_FALSE(FileAccess::WriteAllTextAtomic(Path("save.json"), "a new and longer content", error));
  }
  // The search text is only the start of the temporary name, so it also matches when a random
  // suffix follows ".tmp".
  EXPECT_NE(error.find(Path("save.json.tmp")), std::string::npos) << error;
  EXPECT_EQ(Read("save.json"), "old");
  // The list is exact, so a partly written temporary left in the folder would fail here even
  // though the old save is intact.
  EXPECT_EQ(Names(), std::vector<std::string>{"save.json"}) << "the temporary file is removed";
}

// Whatever is planted where a fixed temporary name would be, a save writes only its own
// fresh file and the save itself.
TEST_F(FileAccessTest, PlantedTemporaryNamesAreNeverWrittenThrough) {
  struct Plant {
    const char* Name;
    std::function<void(const std::string& at)> Make;
  };
  const Plant plants[] = {
      {"link to a file", [&](const std::string& at) { std::filesystem::create_symlink(Path("victim"), at); }},
      {"dangling link", [&](const std::string& at) { std::filesystem::create_symlink(Path("nowhere"), at); }},
      {"folder", [&](const std::string& at) { std::filesystem::create_directory(at); }},
      {"file", [&](const std::string& at) { std::ofstream(at) << "someone else's"; }},
  };
  for (const Plant& p : plants) {
    SCOPED_TRACE(p.Name);
    // The folder is rebuilt for each row, because the last row's plant and finished save would
    // otherwise still be there.
    std::filesystem::remove_all(Dir);
    std::filesystem::create_directories(Dir);
    std::ofstream(Path("victim")) << "precious";
    p.Make(Path("save.json.tmp"));
    std::string error;
    ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "saved", error)) << error;
    EXPECT_EQ(Read("save.json"), "saved");
    EXPECT_EQ(Read("victim"), "precious");
    // is_symlink looks at the entry itself without following it, so this catches a planted link
    // that was renamed into the save's place. Reading the save alone would not show that.
    EXPECT_FALSE(std::filesystem::is_symlink(Path("save.json")));
  }
}

// A save killed half-way leaves its temporary beside it; the next start clears those and
// nothing else.
TEST_F(FileAccessTest, TemporariesLeftByAKilledSaveAreRemovedAndNothingElse) {
  std::string error;
  ASSERT_TRUE(FileAccess::WriteAllTextAtomic(Path("save.json"), "saved", error)) << error;
  // Removable names are the save's name, ".tmp-" and eight lower-case letters or digits. The names
  // kept below each miss that in one way: upper case, only five characters, another save's name,
  // or no temporary suffix at all.
  for (const char* left : {"save.json.tmp-ab12cd34", "save.json.tmp-0000zzzz"}) std::ofstream(Path(left)) << "{\"Mon";
  for (const char* kept : {"save.json.tmp-ABCDEFGH", "save.json.tmp-short", "other.json.tmp-ab12cd34", "save.json.bak"})
    std::ofstream(Path(kept)) << "kept";
  // This name and the link's below do fit the pattern, with eight characters each, so only their
  // kind keeps them: a folder and a link are left alone.
  std::filesystem::create_directory(Path("save.json.tmp-folder00"));
  std::ofstream(Path("victim")) << "precious";
  std::filesystem::create_symlink(Path("victim"), Path("save.json.tmp-link0000"));
  // The result is the number of files removed, here the two regular files whose names fit.
  EXPECT_EQ(FileAccess::RemoveLeftTemporaries(Path("save.json")), 2);
  EXPECT_EQ(Names(), (std::vector<std::string>{"other.json.tmp-ab12cd34", "save.json", "save.json.bak",
                                               "save.json.tmp-ABCDEFGH", "save.json.tmp-folder00",
                                               "save.json.tmp-link0000", "save.json.tmp-short", "victim"}));
  EXPECT_EQ(Read("victim"), "precious");
  // A folder that does not exist counts as nothing to remove, not as an error.
  EXPECT_EQ(FileAccess::RemoveLeftTemporaries(Path("no/such/folder/save.json")), 0);
}

TEST_F(FileAccessTest, ANewFileIsNeverMadeOverOrThroughWhatIsThere) {
  std::ofstream(Path("victim")) << "precious";
  std::filesystem::create_symlink(Path("victim"), Path("link"));
  std::filesystem::create_symlink(Path("nowhere"), Path("dangling"));
  std::string error;
  // The dangling link is the hard case: an existence check that follows links says nothing is
  // there, yet an ordinary creating open would go through it and make "nowhere".
  for (const char* taken : {"victim", "link", "dangling"}) {
    EXPECT_FALSE(FileAccess::WriteNewFile(Path(taken), "new", error)) << taken;
    EXPECT_NE(error.find(Path(taken)), std::string::npos) << error;
  }
  EXPECT_EQ(Read("victim"), "precious");
  EXPECT_FALSE(std::filesystem::exists(Path("nowhere")));
  ASSERT_TRUE(FileAccess::WriteNewFile(Path("fresh"), "new", error)) << error;
  EXPECT_EQ(Read("fresh"), "new");
}

TEST_F(FileAccessTest, KindTellsPlainFilesFromEverythingElse) {
  std::ofstream(Path("file")) << "x";
  std::filesystem::create_symlink(Path("file"), Path("link"));
  std::filesystem::create_symlink(Path("nowhere"), Path("dangling"));
  std::filesystem::create_directory(Path("folder"));
  // Nobody opens the other end, so a check that opened the FIFO with a blocking read would hang
  // the test here.
  ASSERT_EQ(mkfifo(Path("fifo").c_str(), 0600), 0);
  struct Case {
    std::string Path;
    FileAccess::Kind Kind;
    const char* Said;
  };
  // Links are followed to what they lead to, so a link to a file counts as Regular. A dangling one
  // is Special and not Missing, because the name itself is taken. The description covers all three
  // kinds, with "nothing" for a missing path.
  const Case cases[] = {
      {Path("missing"), FileAccess::Kind::Missing, "nothing"},
      {Path("file"), FileAccess::Kind::Regular, "a file"},
      {Path("link"), FileAccess::Kind::Regular, "a file"},
      {Path("dangling"), FileAccess::Kind::Special, "a link that leads nowhere"},
      {Path("folder"), FileAccess::Kind::Special, "a folder"},
      {Path("fifo"), FileAccess::Kind::Special, "a FIFO"},
      {"/dev/null", FileAccess::Kind::Special, "a device"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(FileAccess::KindOf(c.Path), c.Kind) << c.Path;
    EXPECT_EQ(FileAccess::DescribeSpecial(c.Path), c.Said) << c.Path;
  }
}

TEST_F(FileAccessTest, WriteIntoAMissingFolderFails) {
  std::string error;
  // The atomic write does not create parent folders; a caller that needs them calls
  // CreateDirectories first.
  EXPECT_FALSE(FileAccess::WriteAllTextAtomic(Path("no/such/folder/save.json"), "x", error));
  EXPECT_FALSE(error.empty());
}

TEST_F(FileAccessTest, PathsJoinWithOneSeparator) {
  EXPECT_EQ(FileAccess::Combine("/a/b", "c.json"), "/a/b/c.json");
  EXPECT_EQ(FileAccess::Combine("/a/b/", "c.json"), "/a/b/c.json");
  // An empty folder adds no separator, since "/c.json" would turn a relative name into one at the
  // root.
  EXPECT_EQ(FileAccess::Combine("", "c.json"), "c.json");
  EXPECT_EQ(FileAccess::DirectoryOf("/a/b/c.json"), "/a/b");
  ASSERT_TRUE(FileAccess::CreateDirectories(Path("x/y/z")));
  EXPECT_TRUE(std::filesystem::is_directory(Path("x/y/z")));
}

}  // namespace
