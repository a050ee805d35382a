#pragma once

#include "pace/record.hpp"

namespace Pace {

/// Each currency's balance over play time, on a log scale, with the milestones marked.
void WriteChart(const Record& record, const std::string& path);

} // namespace Pace
