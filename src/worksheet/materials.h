// The properties of 22 grades of steel and non-ferrous metal at a temperature in C. Beyond the ends of a table its
// last segment is extended. A name is trimmed and may be in any case; one that is not known raises.
#pragma once

#include <string_view>

namespace kalvor {

double LambdaCM(std::string_view name, double t);   ///< thermal conductivity, W/(m K)
double CpCM(std::string_view name, double t);       ///< kJ/(kg K)
double LinExpan(std::string_view name, double t);   ///< mean coefficient of linear expansion, 1e-6 / K
double DensityCM(std::string_view name, double t);  ///< kg/m3

void StartMaterials();
void StopMaterials();

}  // namespace kalvor
