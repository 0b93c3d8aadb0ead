/*
 * Loads a text resource, cuts it into lines and the data lines into cells, and hands the rows to
 * the callback.
 */
#include "game/Tool/CSVToolkit.h"

#include "engine/Core/Log.h"
#include "engine/Resources/Resources.h"

namespace game {

using namespace engine;

namespace {

// Keeps empty pieces: "a,,b" gives three, and an empty text gives one empty piece.
std::vector<std::string> Cut(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (true) {
    size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      pieces.emplace_back(text.substr(start));
      return pieces;
    }
    pieces.emplace_back(text.substr(start, at - start));
    start = at + 1;
  }
}

constexpr size_t kHeaderLines = 3;

}  // namespace

void CSVToolkit::LoadFile(const std::string& path, const std::function<void(const CSVRows&)>& callback) {
  auto text = Resources::Load<TextAsset>(path);
  if (!text) {
    Log::Error("Text file not found. (" + path + ")");
    return;
  }
  std::vector<std::string> lines = Cut(text->Text, '\n');
  // Three headers and two data lines, each ended by a line feed, cut into six pieces; the loop
  // takes indices 3 and 4.
  CSVRows rows;
  // The last piece is whatever follows the final line feed.
  for (size_t i = kHeaderLines; i + 1 < lines.size(); ++i) rows.push_back(Cut(lines[i], ','));
  if (rows.empty())
    Log::Error(path + " has no data rows: rows start on line 4 after three header lines, and each ends with a line feed");
  // The rows are local to this call, so a callback that needs them later must copy them.
  if (callback) callback(rows);
}

}  // namespace game
