#pragma once

namespace Bench {

/// What the store costs at the least: the median of committing one small row to a database of the game's settings,
/// alone, in milliseconds. Measured afresh in each run, beside the figures that it is a yardstick for.
double BareCommitMilliseconds();

} // namespace Bench
