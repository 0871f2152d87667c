/*
 * Two parallel tables give the text and the unit of each steam property, matched by position.
 */
#pragma once

// How error reports name each SteamPropertyCode, in the order of the codes.

#include <array>
#include <string_view>

namespace kalvor::steam {

inline constexpr auto SteamPropertyName = std::to_array<std::string_view>({
    "Ideal gas Gibbs free energy",
    "Gibbs free energy",
    "Helmholz free energy",
    "Pressure",
    "Temperature",
    "Specific Volume",
    "Quality",
    "Gas Compressibility Factor",
    "Internal Energy",
    "Entropy",
    "Enthalpy",
    "Isobaric Specific Heat",
    "Isochoric Specific Heat",
    "Speed of Sound",
    "Isentropic Coefficient",
    "dvdp_T",
    "dpdT_V",
    "Fugacity Coefficient",
});

// Index 9, for example, pairs "Entropy" with "[kJ/kgK]". Each array takes its length from its own
// list, so an entry left out here would still compile and shift the units after it.
inline constexpr auto SteamPropertyUnit = std::to_array<std::string_view>({
    "[kJ/kg]",
    "[kJ/kg]",
    "[kJ/kg]",
    "[Bar]",
    "[C]",
    "[m3/kg]",
    "[-]",
    "[-]",
    "[kJ/kg]",
    "[kJ/kgK]",
    "[kJ/kg]",
    "[kJ/kgK]",
    "[kJ/kgK]",
    "[m/s]",
    "[-]",
    "[m3/kg/Bar]",
    "[bar/K]",
    "[-]",
});

}  // namespace kalvor::steam
