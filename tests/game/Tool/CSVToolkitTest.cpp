/*
 * Pins down how a table text is cut into rows and cells, and what happens when there is nothing to
 * cut. RegisterText puts a text under a resource path; LoadFile finds it there and hands the rows
 * to the callback before it returns. A LogCapture opened before the load shows whether it stayed
 * quiet.
 */
#include <gtest/gtest.h>

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"
#include "engine/Resources/TextAsset.h"
#include "game/Tool/CSVToolkit.h"
#include "tests/support/GameTestFixture.h"

namespace gametest {

using namespace engine;
using game::CSVRows;
using game::CSVToolkit;

namespace {

// Registering a path again replaces its text, which the loops below rely on when they reuse one
// path.
void RegisterText(const std::string& path, const std::string& text) {
  auto asset = std::make_shared<TextAsset>();
  asset->Text = text;
  Resources::Register<TextAsset>(path, asset);
}

class CSVToolkitTest : public GameTest {};

TEST_F(CSVToolkitTest, CuttingRules) {
  // Data starts after three lines. A data line counts only once its line feed is reached, so this
  // head followed by 1,a and nothing more gives no rows.
  const std::string head = "h1\nh2\nh3\n";
  struct Row {
    const char* Name;
    std::string Text;
    CSVRows Expected;
  };
  const Row rows[] = {
      {"one data line with its line feed", head + "1,a\n", {{"1", "a"}}},
      {"the last line without a line feed is lost", head + "1,a", {}},
      {"only the three header lines", head, {}},
      {"fewer than three header lines", "h1\nh2\n", {}},
      {"headers are ignored whatever they hold", "1,2\n3,4\n5,6\n7,8\n", {{"7", "8"}}},
      {"CRLF keeps the carriage return in the last cell", "h\r\nh\r\nh\r\n1,a\r\n2,b\r\n", {{"1", "a\r"}, {"2", "b\r"}}},
      {"quotes do not protect a comma", head + "1,\"x,y\"\n", {{"1", "\"x", "y\""}}},
      {"empty cells and spaces stay", head + ",, a ,\n", {{"", "", " a ", ""}}},
      {"an empty line in the data block is a row of one empty cell", head + "1\n\n2\n", {{"1"}, {""}, {"2"}}},
      {"an id list stays one cell", head + "5,3|4|5\n", {{"5", "3|4|5"}}},
  };
  for (const Row& r : rows) {
    RegisterText("Test/Table", r.Text);
    // Kept apart from the rows, because an empty result is valid and would look the same as a
    // callback that never ran.
    bool called = false;
    CSVRows got;
    CSVToolkit::LoadFile("Test/Table", [&](const CSVRows& rs) {
      called = true;
      got = rs;
    });
    EXPECT_TRUE(called) << r.Name;
    EXPECT_EQ(got, r.Expected) << r.Name;
  }
}

TEST_F(CSVToolkitTest, MissingResourceLogsAndNeverCallsBack) {
  LogCapture log;
  bool called = false;
  CSVToolkit::LoadFile("Config/NoSuchTable", [&](const CSVRows&) { called = true; });
  EXPECT_FALSE(called);
  ASSERT_EQ(log.Count("Text file not found."), 1);
  EXPECT_TRUE(log.Contains("Config/NoSuchTable")) << "the line names the table";
}

TEST_F(CSVToolkitTest, ATextWithoutDataRowsIsLoggedByNameAndStillCallsBack) {
  const char* const texts[] = {"", "h1\nh2\nh3\n", "h1\nh2\nh3\n1,a", "h1\nh2\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    RegisterText("Config/Thin", text);
    LogCapture log;
    bool called = false;
    // Becomes true only if the callback runs and receives no rows, so one flag checks both.
    CSVToolkit::LoadFile("Config/Thin", [&](const CSVRows& rows) { called = rows.empty(); });
    EXPECT_TRUE(called);
    EXPECT_EQ(log.Count("Config/Thin has no data rows"), 1);
  }
  RegisterText("Config/Fine", "h1\nh2\nh3\n1,a\n");
  LogCapture log;
  // One data row is enough to keep the log empty, even with no callback to take it.
  CSVToolkit::LoadFile("Config/Fine", nullptr);
  EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CSVToolkitTest, NoCallbackDropsTheRowsQuietlyAndALaterLoadStillGetsThem) {
  RegisterText("Test/Table", "h\nh\nh\n1\n2\n");
  LogCapture log;
  CSVToolkit::LoadFile("Test/Table", nullptr);
  EXPECT_TRUE(log.Lines().empty());
  CSVRows rows;
  CSVToolkit::LoadFile("Test/Table", [&](const CSVRows& r) { rows = r; });
  EXPECT_EQ(rows, (CSVRows{{"1"}, {"2"}}));
}

}  // namespace
}  // namespace gametest
