#include <cstdio>
#include <exception>

#include "examples.h"
#include "formula.h"

int main() {
  try {
    SteamCycle();
    RefrigerationCycle();

    // Names of gases and streams belong to a workbook. In Excel its macros make these two calls.
    KalvorWorkBookOpen_(sheet::Text("Example"));
    BoilerCombustion();
    CombinedCycle();
    KalvorWorkBookClose_(sheet::Text("Example"));
  } catch (const std::exception& failure) {
    std::fprintf(stderr, "The example has failed: %s\n", failure.what());
    return 1;
  }
}
