#pragma once

namespace kalvor {

/// Builds the compound library: the equations of state, the kernel, database and solid compounds, the gas reactions,
/// the aqueous species and the UNIFAC and PC-SAFT data. A repeated call does nothing.
void InitCompoundDatabase();
/// Frees it again, also after a start that failed halfway.
void DoneCompoundDatabase();

// The same under the names that the start-up steps of all folders have.
inline void StartCompounds() { InitCompoundDatabase(); }
inline void StopCompounds() { DoneCompoundDatabase(); }

}  // namespace kalvor
