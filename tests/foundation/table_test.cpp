/*
 * Checks tables of one curve, charts of several curves with a parameter, and the list that stores
 * tables and numbers by name. Data goes in between a start and an end call, and a table answers
 * only once the end call has accepted it. Both kinds are read in either direction, inside and
 * beyond their points, with rising and falling axes. The helpers build complete tables, so the
 * tests that check the entry steps themselves make those calls one by one.
 */
#include "foundation/table.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "foundation/table_2d.h"
#include "foundation/table_list.h"
#include "tests/support/errors.h"

namespace kalvor {
namespace {

using Vector = std::vector<double>;

TGenTable Curve(const Vector& x, const Vector& y) {
  TGenTable table("curve");
  table.StartDataInput();
  table.RowData(x, y, 1.0);
  table.EndDataInput();
  return table;
}

TEST(Table, InterpolatesAndExtrapolatesBothWaysOnEitherDirectionOfTheAxis) {
  // Beyond the ends the outermost segment is extended: from 2 to 4 the slope is 25, so x = 5 gives
  // 90 + 25 = 115.
  const struct { double x, y; } kPoints[] = {{-1, -10}, {0.5, 5}, {1, 10}, {1.5, 25}, {3, 65}, {5, 115}};
  for (const double sign : {1.0, -1.0}) {
    const Vector y{0, 10 * sign, 40 * sign, 90 * sign};
    for (const TGenTable& table : {Curve({0, 1, 2, 4}, y), Curve({4, 2, 1, 0}, Vector(y.rbegin(), y.rend()))}) {
      for (const auto& point : kPoints) {
        EXPECT_DOUBLE_EQ(table.InterpolY(point.x), sign * point.y);
        EXPECT_DOUBLE_EQ(table.InterpolX(sign * point.y), point.x);
      }
    }
  }
}

// Interpolates in ln y, so halfway between 1 and 100 it gives 10 instead of 50.5.
struct LogarithmicTable : TGenTable {
  using TGenTable::TGenTable;
  double ConvertY(double y) const override { return std::log(y); }
  double RestoreY(double y) const override { return std::exp(y); }
};

TEST(Table, RefusesWhatItCannotAnswer) {
  EXPECT_RAISES(Curve({0, 1, 2}, {0, 1, 4}).InterpolY(kNaN), "not a number");
  EXPECT_RAISES(Curve({0, 1, 2}, {0, 1, 4}).InterpolX(kNaN), "not a number");
  EXPECT_RAISES(Curve({1}, {1}).InterpolY(1), "fewer than two");
  EXPECT_RAISES(TGenTable("empty").InterpolX(1), "not complete");
  EXPECT_RAISES(Curve({0, 1, 3, 2}, {0, 0, 0, 0}), "rising series");
}

TEST(Table, ARefusedStepEndsTheEntryButLeavesACompleteTableAlone) {
  const Vector points{0, 1, 2};
  TGenTable table = Curve(points, points);
  // A complete table has to be cleared before new data, and the refused calls leave its values as
  // they were.
  EXPECT_RAISES(table.RowData(points, points, 2), "already been set");
  EXPECT_RAISES(table.EndDataInput(), "not open");
  EXPECT_EQ(table.InterpolY(1), 1);

  table.Clear();
  table.StartDataInput();
  // Curve data needs its x values first. The refusal also closes the entry, so the next call finds
  // it not open and the input must be started again.
  EXPECT_RAISES(table.CurveData(points, 1), "have not yet been set");
  EXPECT_RAISES(table.RowData(points, points, 1), "not open");

  table.StartDataInput();
  table.xValues(points);
  // The last argument multiplies the values: y = 1 is stored as 2.
  table.CurveData(points, 2);
  table.EndDataInput();
  EXPECT_EQ(table.InterpolY(1), 2);
}

/// y = x^2 + parameter^2, so that a wrong segment gives a wrong value.
T2DTable Chart(const Vector& xs, const Vector& parameters, bool byCurves = false) {
  // Gives half of each y, which the factor 2 at entry makes whole, so a lost factor would show.
  // The sum is symmetric, so the same lambda serves a row over the parameters and a curve over x.
  const auto halves = [](double given, Vector others) {
    for (double& other : others) other = (given * given + other * other) / 2;
    return others;
  };
  T2DTable chart("chart");
  chart.StartDataInput(parameters);
  if (byCurves) chart.xValues(xs);
  for (const double value : byCurves ? parameters : xs) {
    byCurves ? chart.CurveData(halves(value, xs), 2) : chart.RowData(value, halves(value, parameters), 2);
  }
  chart.EndDataInput();
  return chart;
}

TEST(Chart, GivesTheThirdValueFromAnyTwoHoweverItWasEntered) {
  // The y values are those of linear interpolation, not of the formula. For x = 0.5 and parameter
  // 3, x^2 becomes 0.5 and the parameter's part lies midway between 4 and 16, at 10. Parameter 0
  // extends the line from 1 to 2 down to 1 - 3 = -2, and parameter 5 the line from 2 to 4 up to 16
  // + 6 = 22.
  const struct {
    double x, parameter, y;
  } kPoints[] = {{1, 2, 1 + 4}, {0.5, 3, 0.5 + 10}, {1.5, 0, 2.5 - 2}, {2, 5, 4 + 22}, {0, 1.5, 2.5}};
  for (const Vector& xs : {Vector{0, 1, 2, 3}, Vector{3, 2, 1, 0}, Vector{0, 1, 2, 5}, Vector{5, 2, 1, 0}}) {
    for (const T2DTable& chart : {Chart(xs, {1, 2, 4}), Chart(xs, {4, 2, 1}, true)}) {
      for (const auto& [x, parameter, y] : kPoints) {
        EXPECT_NEAR(chart.InterpolXPar(x, parameter), y, 1e-12);
        EXPECT_NEAR(chart.InterpolYPar(y, parameter), x, 1e-12);
        EXPECT_NEAR(chart.InterpolXY(x, y), parameter, 1e-12);
      }
      EXPECT_NEAR(chart.InterpolXPar(-1, 1), 0, 1e-12);
      EXPECT_NEAR(chart.InterpolYPar(0, 1), -1, 1e-12);
      // Only the search for the parameter refuses an x off the axis; the other two readings
      // extrapolate in x.
      EXPECT_RAISES(chart.InterpolXY(6, 10), "Extrapolation of XValues");
      EXPECT_RAISES(chart.InterpolXPar(kNaN, 1), "not a number");
    }
  }
}

TEST(Chart, ExtrapolatesAHugeXFromTheLastTwoRows) {
  // The last two rows differ by 9 - 4 = 5 for one step of x, and beside 5e38 the constant part
  // vanishes.
  EXPECT_DOUBLE_EQ(Chart({0, 1, 2, 3}, {1, 2}).InterpolXPar(1e38, 1), 5e38);
}

TEST(Chart, RefusesBadAxesUnfinishedDataAndAmbiguousCurves) {
  for (const Vector& axis : {Vector{1}, Vector{1, 1}, Vector{1, 2, 2}, Vector{1, 3, 2}, Vector{3, 1, 2}}) {
    EXPECT_RAISES(Chart(axis, {1, 2}), "ENDDATAINPUT");
    EXPECT_RAISES(Chart({1, 2}, axis), "arameter");
  }
  // The curve for parameter 1 runs 2, 1, 2, so y = 1.5 is met at both x = -0.5 and x = 0.5.
  EXPECT_RAISES(Chart({-1, 0, 1}, {1, 2}).InterpolYPar(1.5, 1), "INTERPOLYPAR");
  EXPECT_RAISES(Chart({0, 1}, {1, 2}).InterpolX(1), "needs a parameter");

  const Vector two{1, 2};
  T2DTable chart("chart");
  chart.StartDataInput(two);
  chart.xValues(two);
  chart.CurveData(two, 1);
  EXPECT_RAISES(chart.InterpolXPar(1, 1), "not complete");
  // One curve of two has been entered. The refused reading before did not close the entry, or this
  // would complain of that instead.
  EXPECT_RAISES(chart.EndDataInput(), "every parameter value");
}

TEST(Chart, KeepsItsCurrentPointOnTheChart) {
  T2DTable chart = Chart({0, 1, 2, 3}, {1, 2, 4});
  chart.SetParameter(2);
  chart.Setx(3);
  EXPECT_DOUBLE_EQ(chart.Gety(), 13);
  // Outside input mode the parameter is held and x follows: 8 - 2^2 = 4, so x = 2.
  chart.Sety(8);
  EXPECT_DOUBLE_EQ(chart.Getx(), 2);

  chart.StartInputMode();
  // In input mode the first value only waits, and y still reads 8. The second completes the pair,
  // and the parameter follows: 17 - 1 = 16, so 4.
  chart.Setx(1);
  EXPECT_DOUBLE_EQ(chart.Gety(), 8);
  chart.Sety(17);
  EXPECT_DOUBLE_EQ(chart.GetParameter(), 4);
}

TEST(TableList, HoldsATableOrNumberOfItsOwnUnderEachTrimmedName) {
  const std::string_view kNames[] = {" St35.8 ", "H I"}, kDensity[] = {"Density"};
  TTableStringList list;
  EXPECT_RAISES(list.Add_1DTable(kNames, Vector{0, 1}, Vector{1}), "Number of elements");
  list.Add_1DTable<LogarithmicTable>(kNames, Vector{0, 2}, Vector{1, 100});
  list.AddNumber(kDensity, 7850);

  // Two tables and one number: the refused call above added nothing.
  EXPECT_EQ(list.Count(), 3);
  EXPECT_NEAR(list.Table("st35.8").InterpolY(1), 10, 1e-12);
  EXPECT_NE(&list.Table("St35.8"), &list.Table("H I"));
  EXPECT_EQ(list.Number("DENSITY"), 7850);
  EXPECT_ANY_THROW(list.Table("Steel"));
  // The name exists but holds a number, which is not given out as a table.
  EXPECT_ANY_THROW(list.Table("Density"));
}

}  // namespace
}  // namespace kalvor
