// A benchmark's table: a row per program, a column per case. Each case runs
// once a round, for some rounds, and keeps its fastest run, the one least
// disturbed by the rest of the machine. A row gives the first case's wall
// seconds, then each other case's with how much longer it took than the
// first, then one figure of one case per simulated second.
#pragma once

#include <functional>
#include <string>
#include <vector>

struct CaseTable {
  std::vector<const char*> columns;  // headings, the case compared with first
  int firstWidth;
  int otherWidth;
  const char* figureHeading;
  int figureWidth;
  int figureCase;  // whose figure the last column gives
  int rounds;
  double simulatedSeconds;
};

struct CaseMeasure {
  double seconds = 0;  // wall seconds
  double figure = 0;   // a count over the whole run
};

// run(program, case index, measure): false stops the table, and so false.
using CaseRun = std::function<bool(const std::string&, int, CaseMeasure&)>;

bool PrintCaseTable(const CaseTable& table, const std::vector<std::string>& programs,
                    const CaseRun& run);
