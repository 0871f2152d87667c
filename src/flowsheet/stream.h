// The state of a stream, and the two routes to it: a pure fluid answers for itself, a mixture goes through the checked
// mixture routines.
#pragma once

#include "mixtures/composition/composition.h"

namespace kalvor {

struct StreamState {
  double m = 0.0;  ///< mass flow in the unit of the feeds; kg/s gives duties and powers in kW
  double p = 0.0;  ///< bar
  double t = 0.0;  ///< degrees Celsius
  double h = 0.0;  ///< kJ/kg
  double x = 0.0;  ///< vapour mass fraction

  double EnthalpyFlow() const { return m * h; }
  StreamState WithFlow(double flow) const { return {flow, p, t, h, x}; }
};

/// The flow m of a fluid at a pressure and an enthalpy, or at a pressure and a temperature. A mixture gives `phases`
/// their compositions.
StreamState StateAtph(TComposition& fluid, double m, double p, double h, Phases phases = {});
StreamState StateAtpt(TComposition& fluid, double m, double p, double t, Phases phases = {});
StreamState StateAtph(const TCompound& fluid, double m, double p, double h);

/// Refuses liquid water below its melting point, where it would freeze: an outlet of liquid water holds no ice, so its
/// heat of fusion would be missing from the balance. Within the melting line's own width the water counts as melting.
void RequireUnfrozen(double p, double t);

/// Makes the composition that compound alone, with its ID; for ID 0, an empty mixture.
void MakePure(TComposition& composition, int CompoundID);

}  // namespace kalvor
