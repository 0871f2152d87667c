// The Redlich-Kwong family of cubic equations of state, p = R T / (V - b) - a / (V (V + b)), for pure compounds and
// mixtures alike. A = a p / (R T)^2 and B = b p / (R T) are its dimensionless parameters.
#pragma once

namespace kalvor {

/// The smallest and the largest compressibility factor; they are equal where there is one real root.
struct CubicRoots {
  double Zl, Zv;
};

/// Solves Z^3 - Z^2 + (A - B - B^2) Z - A B = 0. `two27ths` is the constant term of the reduced cubic: the liquid
/// root at low pressure is small enough to feel its last digits, so each model states the value it uses.
CubicRoots SolveRedlichKwong(double A, double B, double two27ths = 2.0 / 27.0);

/// The liquid root of the same cubic, of the order of B at a few millibar, by Newton's method from `estimate` or from
/// B, the co-volume, which the root must exceed. It stays below 1/3, where the cubic is concave.
double RedlichKwongLiquidRoot(double A, double B, double estimate);

/// Soave's temperature function of the attraction term (Chem. Eng. Sci. 27 (1972) 1197).
double SoaveAlpha(double Tr, double omega);

}  // namespace kalvor
