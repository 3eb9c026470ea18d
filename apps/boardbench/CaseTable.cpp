/*
 * Runs the cases of each program in turn, round by round, through the caller's run function and
 * keeps the fastest measure per case, then prints the row. The table needs at least one column and
 * one round.
 */
#include "CaseTable.h"

#include <cstdio>

bool PrintCaseTable(const CaseTable& table, const std::vector<std::string>& programs,
                    const CaseRun& run) {
  const size_t cases = table.columns.size();
  std::printf("%-14s %*s", "program", table.firstWidth, table.columns[0]);
  for (size_t index = 1; index < cases; ++index) {
    std::printf(" %*s", table.otherWidth, table.columns[index]);
  }
  std::printf(" %*s\n", table.figureWidth, table.figureHeading);
  for (const std::string& name : programs) {
    const std::string program = "bench\\" + name + ".hex";
    std::vector<CaseMeasure> fastest(cases);
    for (int round = 0; round < table.rounds; ++round) {
      for (size_t index = 0; index < cases; ++index) {
        CaseMeasure measure;
        // A failed run ends the table at once, with this program's row unprinted.
        if (!run(program, int(index), measure)) return false;
        if (round == 0 || measure.seconds < fastest[index].seconds) fastest[index] = measure;
      }
    }
    const double first = fastest[0].seconds;
    std::printf("%-14s %*.3f", name.c_str(), table.firstWidth, first);
    for (size_t index = 1; index < cases; ++index) {
      // The bracketed percentage takes 10 characters, so a width of 18 leaves 8 for the seconds.
      // Against a first case of 2.0 s, 2.5 s prints +25.0%.
      std::printf(" %*.3f (%+6.1f%%)", table.otherWidth - 10, fastest[index].seconds,
                  (fastest[index].seconds - first) / first * 100);
    }
    std::printf(" %*.0f\n", table.figureWidth,
                fastest[table.figureCase].figure / table.simulatedSeconds);
  }
  return true;
}
