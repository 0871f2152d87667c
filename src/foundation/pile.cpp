#include "foundation/pile.h"

#include <string>

#include "foundation/error.h"

namespace kalvor {
namespace {

constexpr int kMostRoutines = 5000;
constexpr TPileRecord kFirstRoutine{"TInteger.SetValue", "SIMUTILS"};

// Routines keep their ids across a shut-down, so the registry is never emptied. Slot 0 stands for `kFirstRoutine`,
// which leaves the array all zeros and out of the DLL's file.
std::array<TPileRecord, kMostRoutines> PileRegistry{};
int PileCount = 1;

}  // namespace

int RegisterRoutineName(std::string_view routine, std::string_view unit) {
  if (routine == kFirstRoutine.routine) return 0;
  if (PileCount >= kMostRoutines) throw ESimError("Registered Pile number exceeds 3000", {" "});
  PileRegistry[PileCount] = {routine, unit};
  return PileCount++;
}

const TPileRecord& RoutineAt(int level) {
  const int id = level >= 0 && level <= kPileLimit ? PileStack[level].routine : 0;
  return id > 0 && id < PileCount ? PileRegistry[id] : kFirstRoutine;
}

void RaisePileError() {
  // The error shows the level that was refused. No frame exists to pop that level, so it is taken back here.
  struct TakeBack {
    ~TakeBack() { --IPile; }
  } const takeBack;
  const bool underflow = IPile < 0;
  const std::string problem = Format("Pile %s in PileUp. IPile = %10d.", underflow ? "underflow" : "overflow", IPile);
  throw ESimError(underflow ? "ERROR IN PileUp(Down)" : "ERROR IN PileUp(Up)",
                  {"", "", problem, "", std::string(58, '-'), ""});
}

}  // namespace kalvor
