/*
 * Checks interpolation through two or three points, the lookup in a table by its second column,
 * and the solver for linear equations. Expected values come from polynomials worked out by hand,
 * so the choice of points shows in the result.
 */
#include "foundation/interpolation.h"

#include <gtest/gtest.h>

#include <vector>

#include "foundation/linear_equations.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using Vector = std::vector<double>;

TEST(Interpolation, FollowsTheLineOrParabolaThroughDistinctPoints) {
  EXPECT_EQ(LinInterpol(1.5, 1, 2, 10, 20), 15);
  EXPECT_EQ(QuadInterpol(3, 0, 1, 2, 0, 1, 4), 9);
  // Abscissas 1e-13 apart count as equal.
  EXPECT_RAISES(LinInterpol(1, 2, 2 + 1e-13, 10, 20), "LININTERPOL");
  EXPECT_RAISES(QuadInterpol(3, 0, 1, 0, 0, 1, 4), "x0 and x2");
}

TEST(InverseInterpolate, TakesTheNextPointForItsParabolaExceptInTheLastSegment) {
  const Vector u{0, 1, 2, 3}, cubes{0, 1, 8, 27};
  // The parabola runs through u = 0, 1 and 2, which gives 0.75 - 1 = -0.25 although the table
  // itself never falls below 0.
  EXPECT_DOUBLE_EQ(InverseInterpolate(cubes, u, 0.5), -0.25);  // 3u^2 - 2u
  EXPECT_DOUBLE_EQ(InverseInterpolate(cubes, u, 1.5), 3.0);    // 6u^2 - 11u + 6
  // No point follows the last segment, so it shares the parabola of the one before: 37.5 - 27.5 +
  // 6 = 16.
  EXPECT_DOUBLE_EQ(InverseInterpolate(cubes, u, 2.5), 16.0);
  EXPECT_EQ(InverseInterpolate(cubes, u, 3), 27);
  EXPECT_DOUBLE_EQ(InverseInterpolate(Vector{9, 4, 1, 0}, Vector{3, 2, 1, 0}, 0.5), 0.25);
}

TEST(InverseInterpolate, RefusesExtrapolationShortTablesAndTablesThatTurnBack) {
  const Vector v{0, 1, 4, 9};
  for (const double u : {-0.1, 3.1, kNaN})
    EXPECT_RAISES(InverseInterpolate(v, Vector{0, 1, 2, 3}, u), "Extrapolation is not permitted");
  EXPECT_RAISES(InverseInterpolate(Vector{0, 1}, Vector{0, 1}, 0.5), "Too few points");
  // The index counts from one: the fourth u, 5, turns back after 3, 2, 1.
  EXPECT_RAISES(InverseInterpolate(v, Vector{3, 2, 1, 5}, 4), "Problem index:   4");
}

TRootVec Solve(const std::vector<Vector>& rows, TRootVec b) {
  TSimEq a(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    for (size_t j = 0; j < rows.size(); ++j) a(i, j) = rows[i][j];
  }
  TRootVec x;
  SolveLinearEquations(a, b, x);
  return x;
}

TEST(LinearEquations, ExchangesRowsForTheLargestPivot) {
  // Eliminating with 1e-20 as the pivot would lose the second row's own figures to rounding and
  // give x = {0, 1}.
  EXPECT_EQ(Solve({{1e-20, 1}, {1, 1}}, {1, 2}), (Vector{1, 1}));
  const TRootVec x = Solve({{2, 1, -1}, {-3, -1, 2}, {-2, 1, 2}}, {8, -11, -3});
  const Vector expected{2, 3, -1};
  for (size_t i = 0; i < 3; ++i) EXPECT_NEAR(x[i], expected[i], 1e-14);
}

TEST(LinearEquations, RefusesSingularAndEmptySystems) {
  EXPECT_RAISES(Solve({{1, 2}, {2, 4}}, {1, 2}), "singular");
  EXPECT_RAISES(Solve({}, {}), "out of bound");
}

}  // namespace
}  // namespace kalvor
