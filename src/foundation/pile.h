#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// The `Pile` is the library's own call trace. Errors read it to name the routine that failed and the chain that led
// there, and range checks use it to run once for each call chain.
namespace kalvor {

/// A routine's name and the unit it belongs to. Both are texts that live as long as the library.
struct TPileRecord {
  std::string_view routine;
  std::string_view unit;
};

/// Returns the routine's id. Raises when the registry is full.
int RegisterRoutineName(std::string_view routine, std::string_view unit);

/// The range checks that a level can mark as made.
enum class PileFlag : uint8_t { Pressure = 1, Temperature = 2 };

struct PileLevel {
  int routine = 0;
  uint8_t flags = 0;
};

/// The first level that is refused. Level 0 is never pushed and names the routine with id 0.
inline constexpr int kPileLimit = 60;
inline std::array<PileLevel, kPileLimit + 1> PileStack{};
/// The level of the running routine; 0 between two calls from the host.
inline int IPile = 0;

/// The routine at a level; a level outside the stack reads as level 0.
const TPileRecord& RoutineAt(int level);

inline std::string_view CurrentRoutineName() { return RoutineAt(IPile).routine; }

[[noreturn]] void RaisePileError();

/// Pushes a routine. When that raises, the level is back where it was and no `PileDown` is due.
inline void PileUp(int id) {
  if (++IPile < 0 || IPile >= kPileLimit) RaisePileError();
  PileStack[IPile].routine = id;
}

inline void PileDown() { PileStack[IPile--].flags = 0; }

/// Marks a range check as made at the running routine's level, and tells whether it is still due: it is not when the
/// calling routine has made it.
inline bool FirstCheckInChain(PileFlag check) {
  const auto flag = static_cast<uint8_t>(check);
  if (IPile <= 0) return true;  // Level 0 is never popped, so a mark there would outlive the call.
  PileStack[IPile].flags |= flag;
  return (PileStack[IPile - 1].flags & flag) == 0;
}

/// A routine that is registered when it first runs.
class Routine {
 public:
  constexpr Routine(std::string_view name, std::string_view unit) : record_{name, unit} {}

  int Id() {
    if (id_ < 0) id_ = RegisterRoutineName(record_.routine, record_.unit);
    return id_;
  }

 private:
  TPileRecord record_;
  int id_ = -1;
};

/// Keeps a routine on the `Pile` until the scope ends.
class RoutineFrame {
 public:
  explicit RoutineFrame(Routine& routine) { PileUp(routine.Id()); }
  RoutineFrame(const RoutineFrame&) = delete;
  RoutineFrame& operator=(const RoutineFrame&) = delete;
  ~RoutineFrame() { PileDown(); }
};

}  // namespace kalvor

/// Names the unit to which the routines of a source file belong.
#define KALVOR_UNIT(name) static constexpr std::string_view kUnit = name

/// Opens a routine's frame.
#define KALVOR_ROUTINE(name)                                     \
  static constinit ::kalvor::Routine kalvorRoutine(name, kUnit); \
  const ::kalvor::RoutineFrame kalvorFrame(kalvorRoutine)
