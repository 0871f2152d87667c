#pragma once

// IAPS Formulations 1985 for the viscosity and the thermal conductivity (the equation for general and scientific use),
// in the revised IAPWS releases; Sengers and Watson, J. Phys. Chem. Ref. Data 15 (1986) 1291. T and rho are reduced.
// The dilute-gas factor is sqrt(T) / sum of n T^-i, the dense-fluid factor exp(rho sum of n (1/T - 1)^i (rho - 1)^j).

#include <array>

#include "steam/engine/polynomial.h"

namespace kalvor::steam {

// clang-format off
inline constexpr auto kViscosityDilute = std::to_array<Term>({
    {0, 0, 1.000000},
    {1, 0, 0.978197},
    {2, 0, 0.579829},
    {3, 0, -0.202354},
});

inline constexpr auto kViscosityDense = std::to_array<Term>({
    {0, 0, 0.5132047},
    {0, 1, 0.2151778},
    {0, 2, -0.2818107},
    {0, 3, 0.1778064},
    {0, 4, -0.04176610},
    {1, 0, 0.3205656},
    {1, 1, 0.7317883},
    {1, 2, -1.070786},
    {1, 3, 0.4605040},
    {1, 5, -0.01578386},
    {2, 1, 1.241044},
    {2, 2, -1.263184},
    {2, 3, 0.2340379},
    {3, 1, 1.476783},
    {3, 3, -0.4924179},
    {3, 4, 0.1600435},
    {3, 6, -0.003629481},
    {4, 0, -0.7782567},
    {5, 0, 0.1885447},
});

inline constexpr auto kConductivityDilute = std::to_array<Term>({
    {0, 0, 1.000000},
    {1, 0, 6.978267},
    {2, 0, 2.599096},
    {3, 0, -0.998254},
});

inline constexpr auto kConductivityDense = std::to_array<Term>({
    {0, 0, 1.3293046},
    {0, 1, -0.40452437},
    {0, 2, 0.24409490},
    {0, 3, 0.018660751},
    {0, 4, -0.12961068},
    {0, 5, 0.044809953},
    {1, 0, 1.7018363},
    {1, 1, -2.2156845},
    {1, 2, 1.6511057},
    {1, 3, -0.76736002},
    {1, 4, 0.37283344},
    {1, 5, -0.11203160},
    {2, 0, 5.2246158},
    {2, 1, -10.124111},
    {2, 2, 4.9874687},
    {2, 3, -0.27297694},
    {2, 4, -0.43083393},
    {2, 5, 0.13333849},
    {3, 0, 8.7127675},
    {3, 1, -9.5000611},
    {3, 2, 4.3786606},
    {3, 3, -0.91783782},
    {4, 0, -1.8525999},
    {4, 1, 0.93404690},
});
// clang-format on

}  // namespace kalvor::steam
