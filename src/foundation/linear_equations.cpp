/*
 * Solves a system in two passes: the matrix is reduced to an upper triangle, with the right-hand
 * side changed in step, and the unknowns are then found from the last to the first. Row exchanges
 * are made in the matrix and in b together, so the solution needs no reordering.
 */
#include "foundation/linear_equations.h"

#include <cmath>
#include <utility>

#include "foundation/error.h"
#include "foundation/pile.h"

namespace kalvor {

KALVOR_UNIT("MATHLIB");

namespace {

constexpr int kMaxEquations = 1000;
constexpr char kErrorTitle[] = "ERROR IN LINEAR EQUATIONS SOLVER ROUTINE";

/// The first row, on or below the diagonal, with the largest entry of the column.
size_t PivotRow(const TSimEq& a, size_t column) {
  size_t pivot = column;
  for (size_t row = column + 1; row < a.Size(); ++row) {
    if (std::abs(a(row, column)) > std::abs(a(pivot, column))) pivot = row;
  }
  // Only an exact zero counts as singular. Passing this test for each column is what allows the
  // later divisions by the diagonal.
  if (a(pivot, column) == 0.0) {
    throw ESimError(kErrorTitle, {"Matrix given is singular. No unique solution possible", ""});
  }
  return pivot;
}

void ReduceToUpperTriangle(TSimEq& a, TRootVec& b) {
  const size_t n = a.Size();
  for (size_t i = 0; i < n; ++i) {
    const size_t pivot = PivotRow(a, i);
    // Entries left of column i are already eliminated and never read again, so they are neither
    // swapped nor set to zero.
    for (size_t column = i; column < n; ++column) std::swap(a(i, column), a(pivot, column));
    std::swap(b[i], b[pivot]);
    for (size_t row = i + 1; row < n; ++row) {
      // The pivot is the largest entry, so the factor stays within -1 and 1, which limits the
      // growth of rounding errors.
      const double factor = a(row, i) / a(i, i);
      for (size_t column = i + 1; column < n; ++column) a(row, column) -= factor * a(i, column);
      b[row] -= factor * b[i];
    }
  }
}

}  // namespace

void SolveLinearEquations(TSimEq& a, TRootVec& b, TRootVec& x) {
  KALVOR_ROUTINE("SolveLinearEquations");
  const size_t n = a.Size();
  if (n < 1 || n > kMaxEquations || b.size() < n) {
    throw ESimError(kErrorTitle, {Format("Number of equations out of bound. Number: %5d.", n),
                                  Format("Lower bound=1. Upper bound = %3d.", kMaxEquations), ""});
  }
  ReduceToUpperTriangle(a, b);
  x.resize(n);
  // The index is unsigned, so it is tested before it is lowered: n = 3 visits 2, 1, 0.
  for (size_t i = n; i-- > 0;) {
    double rest = b[i];
    for (size_t column = n - 1; column > i; --column) rest -= x[column] * a(i, column);
    x[i] = rest / a(i, i);
  }
}

}  // namespace kalvor
