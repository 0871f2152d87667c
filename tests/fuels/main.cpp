/*
 * Runs the fuel tests with a start and stop pair for each layer, foundation first and fuels last.
 */
#include "compounds/start_up.h"
#include "fuels/start_up.h"
#include "mixtures/start_up.h"
#include "tests/support/run_tests.h"

int main(int argc, char** argv) {
  using namespace kalvor;
  return RunTests(argc, argv,
                  {{StartFoundation, StopFoundation},
                   {StartCompounds, StopCompounds},
                   {StartMixtures, StopMixtures},
                   {StartFuels, StopFuels}});
}
