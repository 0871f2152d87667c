/*
 * Runs the mixtures tests inside start and stop pairs for the layers they rest on; the last pair
 * points the mixture globals at sample compositions.
 */
#include <optional>

#include "compounds/start_up.h"
#include "mixtures/composition/standard_mixtures.h"
#include "mixtures/start_up.h"
#include "tests/mixtures/test_mixtures.h"
#include "tests/support/run_tests.h"

namespace kalvor {
namespace {

/// What the fuels library provides in the product.
struct StandardMixtures {
  TComposition steam = Pure(id::kH2O);
  TComposition air = sample::HumidAir();
  TComposition oxidant = sample::HumidAir();
};

// Empty until StartStandardMixtures runs, so the compositions are built in the pair listed after
// StartMixtures, not during static initialisation.
std::optional<StandardMixtures> standard;

void StartStandardMixtures() {
  standard.emplace();
  // These globals point into the optional, so they hold only until its reset.
  SteamVapour = &standard->steam;
  IsoAir = &standard->air;
  DefaultOxidant = &standard->oxidant;
  IcePointCheck = true;
}

}  // namespace
}  // namespace kalvor

int main(int argc, char** argv) {
  using namespace kalvor;
  return RunTests(argc, argv,
                  {{StartFoundation, StopFoundation},
                   {StartCompounds, StopCompounds},
                   {StartMixtures, StopMixtures},
                   {StartStandardMixtures, [] { standard.reset(); }}});
}
