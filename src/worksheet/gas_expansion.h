// Expansion and compression of a normalised composition, pure or mixed, on the property route that the caller has set.
// Pressures are in bar, enthalpies in kJ/kg and efficiencies fractions. Every routine raises when it fails.
#pragma once

namespace kalvor {

class TComposition;

/// The isentropic efficiency from (p1, h1) to p2 for a polytropic one. A pure composition goes through it in stages.
/// A mixture, which must be dry at the inlet, counts as an ideal gas with the isentropic exponent that it has there.
double PolyToIs(const TComposition& gas, double etaPol, double p1, double h1, double p2);

/// The enthalpy at p2 with the entropy of (p1, h1).
double IsentropicEnthalpy(const TComposition& gas, double p1, double h1, double p2);

/// The enthalpy after an expansion or a compression with an isentropic efficiency; h2s is its `IsentropicEnthalpy`.
double OutletEnthalpy(double p1, double h1, double p2, double h2s, double etaIs);

}  // namespace kalvor
