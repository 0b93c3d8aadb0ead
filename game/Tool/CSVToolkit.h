#pragma once
#include <functional>
#include <string>
#include <vector>

namespace game {

// The rows of a table: one array of cell texts per data line.
using CSVRows = std::vector<std::vector<std::string>>;

// Reads the game's CSV text resources. Lines are cut at every line feed; the first three
// are headers and the text after the last line feed is dropped, so every data line must
// end with a line feed. Cells are cut at every comma: no quoting, no trimming (a CRLF
// file keeps its carriage return at the end of each row's last cell).
class CSVToolkit {
 public:
  // Calls `callback` once with the rows before returning; when the resource is missing
  // logs "Text file not found." with the path and calls nothing. A text without a data row
  // is logged too, and the callback still gets the empty list.
  static void LoadFile(const std::string& path, const std::function<void(const CSVRows&)>& callback);
};

}  // namespace game
