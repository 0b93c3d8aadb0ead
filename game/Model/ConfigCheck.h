#pragma once

namespace game {

class GameModel;

// Checks, once after the tables are loaded, that every id a table names is a row of the
// table it points into: merge results, reward-box items and check-in items in the
// equipment table, spawned and elite monsters in the monster table, and the scene of each
// difficulty row. Logs one error line per dangling id, naming both tables and the rows
// that hold it; changes nothing. Returns the number of lines logged.
int CheckConfigReferences(const GameModel& model);

}  // namespace game
