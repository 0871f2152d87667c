// The properties of one phase as the compounds and the phase models give them, for the gate through which a mixture
// asks them and for the shares that it adds to them.
#pragma once

#include "compounds/compound.h"
#include "mixtures/composition/composition.h"
#include "mixtures/composition/vocabulary.h"
#include "mixtures/models/phase_model.h"

namespace kalvor {

/// A compound's own property on one side, per kg.
double CompoundProperty(const TCompound& compound, MixPhase phase, MixProperty property, double p, double t);

/// The phase model's property of one phase of `mix`, per kmol.
double ModelProperty(const TPhaseModel& model, TComposition& mix, MixPhase phase, MixProperty property, double p,
                     double t);

/// 3 s^2 - 2 s^3, with s held to [0, 1]: a weight that leaves 0 and reaches 1 level.
double LevelFade(double s);

/// How far a fluid whose largest compound (not water) has the fraction y has that compound's own properties: 0 up to
/// 98 %, 1 for the compound alone.
double OwnPropertiesWeight(double y);

/// How far the gas of `mix` on the route in force has the properties of the dry route, the equation of state: 0 on
/// that route itself and for a gas with water, 1 for a dry gas on the routes with water.
double DryRouteShare(const TComposition& mix);

/// Per kmol of a gas rich in water: what its water adds to the phase model's value, so that the gas runs into the
/// steam tables as it becomes water; 0 for a gas with no more water than the model alone describes.
double SteamTableShare(TComposition& mix, MixProperty property, double p, double t);

/// The coldest temperature, C, at which a gas phase of `mix` at p has a state: water's critical temperature where
/// the gas takes a share of the steam tables and its water lies above water's critical pressure, otherwise the coldest
/// of the mixtures.
double ColdestGas(const TComposition& mix, double p);

}  // namespace kalvor
