#pragma once

namespace kalvor {

/// Makes the shared phase models and the pair parameters of the flowsheet compounds. The compounds must exist.
void StartMixtures();

/// Releases the phase models; no mixture may be used afterwards.
void StopMixtures();

}  // namespace kalvor
