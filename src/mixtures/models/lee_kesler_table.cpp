#include "mixtures/models/lee_kesler_table.h"

#include <algorithm>
#include <span>

#include "compounds/eos/lee_kesler.h"
#include "foundation/error.h"
#include "foundation/guarded_math.h"
#include "foundation/interpolation.h"
#include "mixtures/models/data/lee_kesler_tables.h"

namespace kalvor {

KALVOR_UNIT("PROPLB0");

namespace {

using lee_kesler::kReferenceOmega;
using lee_kesler_tables::LastLiquidRow;
using lee_kesler_tables::PrGrid;
using lee_kesler_tables::TrGrid;

/// Z(0) and Z(1) at one state.
struct Entry {
  double Z0, Z1;
};

/// A point of a pressure column.
struct Node {
  double Tr;
  Entry entry;
};

constexpr Entry kCriticalEntry = {0.2901, -0.0879};
/// Up to this reduced pressure the fits of the saturated states hold.
constexpr double kHighestFittedPr = 0.95;

Entry Between(double x, double x0, double x1, const Entry& y0, const Entry& y1) {
  return {LinInterpol(x, x0, x1, y0.Z0, y1.Z0), LinInterpol(x, x0, x1, y0.Z1, y1.Z1)};
}

Entry Between(double Tr, const Node& below, const Node& above) {
  return Between(Tr, below.Tr, above.Tr, below.entry, above.entry);
}

/// The index of the first grid value above x; the grid's size when there is none.
int FirstAbove(std::span<const double> grid, double x) {
  return static_cast<int>(std::ranges::upper_bound(grid, x) - grid.begin());
}

Node TableNode(int column, int row) {
  GeneralIntRangeCheck("Lee-Kesler table row", row + 1, 1, TrGrid.size());
  return {TrGrid[row], {lee_kesler_tables::kZ0[row][column], lee_kesler_tables::kZ1[row][column]}};
}

/// The simple fluid's saturation curve: 1 / Tr as a cubic in ln pr, its coefficients from the constant term up.
constexpr double kSat0 = 1.003, kSat1 = -0.1703, kSat2 = 0.0108, kSat3 = 0.0017;

/// The reduced saturation temperature of the simple fluid.
double TrSatEstimate(double pr) { return DivDbl(1.0, CubicPolynomial(ELog(pr), kSat0, kSat1, kSat2, kSat3)); }

/// The reduced saturation pressure of the simple fluid at Tr, up to its critical pressure: the inverse of
/// `TrSatEstimate`, by Newton's method on ln pr, which the cubic's near-straight course settles in a few steps.
double PrSatEstimate(double Tr) {
  constexpr double kLnPrTolerance = 1e-14;
  constexpr int kMaxSteps = 20;
  const double target = DivDbl(1.0, Tr);
  double L = std::min(0.0, (kSat0 - target) / -kSat1);
  for (int step = 0; step < kMaxSteps && L < 0.0; ++step) {
    const double slope = CubicPolynomial(L, kSat1, 2.0 * kSat2, 3.0 * kSat3, 0.0);
    const double change = (CubicPolynomial(L, kSat0, kSat1, kSat2, kSat3) - target) / slope;
    L = std::min(0.0, L - change);
    if (!(std::abs(change) > kLnPrTolerance)) break;
  }
  return Expon(L);
}

/// The saturated vapour of a column, from fits of Z for the simple and the reference fluid.
Entry VapourBoundaryValue(int column) {
  const double pr = PrGrid[column];
  if (pr > kHighestFittedPr) return kCriticalEntry;
  const double simple = CubicPolynomial(pr, 0.9909, -0.9632, 1.0084, -0.6087);
  const double reference = CubicPolynomial(pr, 0.9864, -1.0962, 1.1196, -0.6216);
  return {simple, (reference - simple) / kReferenceOmega};
}

/// The saturated liquid of a column: a fit of Z(0), and the Z(1) of its last liquid row.
Entry LiquidBoundaryValue(int column) {
  const double pr = PrGrid[column];
  if (pr > kHighestFittedPr) return kCriticalEntry;
  return {CubicPolynomial(pr, 0.0017, 0.1391, 0.0714, -0.0282), TableNode(column, LastLiquidRow[column] - 1).entry.Z1};
}

/// A column at Tr, which lies below the row `row` of the grid (`FirstAbove(TrGrid, Tr)`).
Entry OnWholeColumn(int column, double Tr, int row) {
  return Between(Tr, TableNode(column, row - 1), TableNode(column, row));
}

Entry OnWholeColumn(int column, double Tr) { return OnWholeColumn(column, Tr, FirstAbove(TrGrid, Tr)); }

/// The vapour rows of a column, led by its saturated vapour; Tr below the grid's row `row`, as above.
Entry OnVapourBranch(int column, double Tr, int row) {
  const int firstVapourRow = LastLiquidRow[column];
  if (row > firstVapourRow) return OnWholeColumn(column, Tr, row);
  const Node saturated = {TrSatEstimate(PrGrid[column]), VapourBoundaryValue(column)};
  return Between(Tr, saturated, TableNode(column, firstVapourRow));
}

/// The liquid rows of a column, ended by its saturated liquid.
Entry OnLiquidBranch(int column, double Tr) {
  const double TrSaturated = TrSatEstimate(PrGrid[column]);
  const int row = FirstAbove(TrGrid, std::min(Tr, TrSaturated));
  const Node above =
      row < LastLiquidRow[column] ? TableNode(column, row) : Node{TrSaturated, LiquidBoundaryValue(column)};
  return Between(Tr, TableNode(column, row - 1), above);
}

Entry ReadTables(MixPhase phase, double pr, double Tr) {
  const bool gas = phase == MixPhase::Gas;
  // The row above Tr is the same on both columns, but for a liquid, whose branch ends at each column's saturation.
  const int row = pr > 1.0 || gas ? FirstAbove(TrGrid, Tr) : 0;
  const auto readColumn = [&](int column) {
    return pr > 1.0 ? OnWholeColumn(column, Tr, row)
           : gas    ? OnVapourBranch(column, Tr, row)
                    : OnLiquidBranch(column, Tr);
  };
  const int upper = FirstAbove(PrGrid, pr);
  GeneralIntRangeCheck("Lee-Kesler table column", upper + 1, 1, PrGrid.size());
  if (upper == 0) {
    const Entry atZeroPressure = {gas ? 1.0 : 0.0, 0.0};
    return Between(pr, 0.0, PrGrid[0], atZeroPressure, readColumn(0));
  }
  return Between(pr, PrGrid[upper - 1], PrGrid[upper], readColumn(upper - 1), readColumn(upper));
}

/// The state at which the tables are read, and what they give there.
struct Reading {
  double pr, Tr;
  Entry entry;
};

/// A liquid on the gas side of the saturation curve: the saturated liquid of its own temperature, read at the
/// saturation pressure of that temperature; from the critical isobar's saturation point up, the fluid on that isobar
/// up to the critical temperature. (Read on the curve at its own pressure, a hotter saturated liquid at each higher
/// pressure, its volume rose with the pressure.)
Reading SaturatedLiquidOfItsTemperature(double Tr) {
  const double pr = PrSatEstimate(Tr);
  if (pr < 1.0) {
    const double TrSaturated = std::min(Tr, TrSatEstimate(pr));
    return {pr, TrSaturated, ReadTables(MixPhase::Liquid, pr, TrSaturated)};
  }
  constexpr double kCriticalTr = 1.0;
  const double TrCritical = std::min(Tr, kCriticalTr);
  return {1.0, TrCritical, OnWholeColumn(FirstAbove(PrGrid, 1.0) - 1, TrCritical)};
}

/// Where the tables read a gas: the first column above it, the first row above it on each of the two columns it lies
/// between (on a column's vapour branch its first vapour row, for the whole span from the saturated vapour), and
/// whether the whole columns are read or their vapour branches, and whether it is held on the saturation curve.
struct GasCell {
  int upper, lowerRow, upperRow;
  bool wholeColumns, onSaturation;
  bool operator==(const GasCell&) const = default;
};

GasCell CellOfGas(double pr, double Tr) {
  const bool wholeColumns = pr > 1.0;
  const bool onSaturation = !wholeColumns && Tr < TrSatEstimate(pr);
  if (onSaturation) Tr = TrSatEstimate(pr);
  const int upper = FirstAbove(PrGrid, pr), row = FirstAbove(TrGrid, Tr);
  const auto rowOn = [&](int column) {
    return wholeColumns || column < 0 ? row : std::max(row, LastLiquidRow[column]);
  };
  return {upper, rowOn(upper - 1), rowOn(upper), wholeColumns, onSaturation};
}

/// Where the tables read a liquid: whether at its own pressure or, hotter than that pressure's saturation, as the
/// saturated liquid of its own temperature; the first column above the pressure read, and on each of the two columns
/// the first row above the temperature read (on a column's liquid branch, its saturated liquid for the last span), and
/// whether that temperature lies beyond the column's saturation, where the column is read at it.
struct LiquidCell {
  bool ofItsTemperature;
  int upper, lowerRow, upperRow;
  bool lowerSaturated, upperSaturated;
  bool operator==(const LiquidCell&) const = default;
};

LiquidCell CellOfLiquid(double pr, double Tr) {
  const bool ofItsTemperature = pr < 1.0 && Tr > TrSatEstimate(pr);
  if (ofItsTemperature) {
    pr = PrSatEstimate(Tr);
    if (!(pr < 1.0)) return {true, FirstAbove(PrGrid, 1.0), FirstAbove(TrGrid, std::min(Tr, 1.0)), -1, false, false};
    Tr = std::min(Tr, TrSatEstimate(pr));
  }
  const int upper = FirstAbove(PrGrid, pr);
  const auto rowOn = [&](int column) {
    if (pr > 1.0 || column < 0) return std::pair{FirstAbove(TrGrid, Tr), false};
    const double TrSaturated = TrSatEstimate(PrGrid[column]);
    return std::pair{std::min(FirstAbove(TrGrid, std::min(Tr, TrSaturated)), LastLiquidRow[column]), Tr > TrSaturated};
  };
  const auto [lowerRow, lowerSaturated] = rowOn(upper - 1);
  const auto [upperRow, upperSaturated] = rowOn(upper);
  return {ofItsTemperature, upper, lowerRow, upperRow, lowerSaturated, upperSaturated};
}

}  // namespace

bool LiquidInOneCellOfTables(double pr1, double Tr1, double pr2, double Tr2) {
  return CellOfLiquid(pr1, Tr1) == CellOfLiquid(pr2, Tr2);
}

bool GasInOneCellOfTables(double pr1, double Tr1, double pr2, double Tr2) {
  return CellOfGas(pr1, Tr1) == CellOfGas(pr2, Tr2);
}

LeeKeslerRoots LKPTableInterpolation(MixPhase phase, double pr, double Tr) {
  KALVOR_ROUTINE("TVapourModel.LKPTableInterpolation");
  const bool gas = phase == MixPhase::Gas;
  if (pr < 1.0 && gas) Tr = std::max(Tr, TrSatEstimate(pr));
  const Reading read = pr < 1.0 && !gas && Tr > TrSatEstimate(pr) ? SaturatedLiquidOfItsTemperature(Tr)
                                                                  : Reading{pr, Tr, ReadTables(phase, pr, Tr)};
  const auto root = [&](double Z) { return lee_kesler::Root{.Vr = DivDbl(Z * read.Tr, read.pr), .Z = Z}; };
  return {root(read.entry.Z0), root(read.entry.Z0 + kReferenceOmega * read.entry.Z1), read.pr};
}

}  // namespace kalvor
