#pragma once

namespace kalvor {

/// Makes the standard gases, solids and fuels. The mixtures must have been started.
void StartFuels();
void StopFuels();

}  // namespace kalvor
