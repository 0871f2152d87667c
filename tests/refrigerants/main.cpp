/*
 * Runs the refrigerant tests with three start and stop pairs, listed as foundation, compounds,
 * refrigerants.
 */
#include "compounds/start_up.h"
#include "foundation/start_up.h"
#include "refrigerants/start_up.h"
#include "tests/support/run_tests.h"

int main(int argc, char** argv) {
  using namespace kalvor;
  return RunTests(
      argc, argv,
      {{StartFoundation, StopFoundation}, {StartCompounds, StopCompounds}, {StartRefrigerants, StopRefrigerants}});
}
