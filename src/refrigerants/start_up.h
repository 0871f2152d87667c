#pragma once

namespace kalvor {

/// Creates the seven refrigerant variants and then the five refrigerants. The compound library must be running.
void StartRefrigerants();
void StopRefrigerants();

/// Whether the ID is that of a TRefrigerant. The refrigerant variants are none.
bool IsRefrigerant(int id);

}  // namespace kalvor
