/*
 * Runs the library tests with one start and stop pair.
 */
#include "library/life_cycle.h"
#include "tests/support/run_tests.h"

int main(int argc, char** argv) {
  using namespace kalvor;
  return RunTests(argc, argv, {{StartLibrary, StopLibrary}});
}
