/*
 * Checks that circles, spheres and rings keep their measures consistent, whichever one is set.
 * Circle and sphere are covered by one table-driven helper, which sets a single measure and reads
 * all of them back; the ring has two diameters and needs its own sequence.
 */
#include "foundation/shapes.h"

#include <gtest/gtest.h>

#include <numbers>

#include "tests/support/errors.h"

namespace kalvor {
namespace {

using std::numbers::pi;
constexpr double kTolerance = 1e-9;

struct Measure {
  void (TGeoShape::*set)(double);
  double (TGeoShape::*get)() const;
  double value;
};

// A fresh shape for each given measure ensures that what is read back derives from that one alone.
template <class Shape>
void ExpectEachMeasureGivesTheOthers(std::initializer_list<Measure> measures) {
  for (const Measure& given : measures) {
    Shape shape;
    (shape.*given.set)(given.value);
    for (const Measure& read : measures) EXPECT_NEAR((shape.*read.get)(), read.value, kTolerance);
  }
}

TEST(Shapes, AnyMeasureOfACircleOrSphereGivesTheOthers) {
  ExpectEachMeasureGivesTheOthers<TCircle>({{&TGeoShape::SetDiameter, &TGeoShape::GetDiameter, 3},
                                            {&TGeoShape::SetCircumference, &TGeoShape::GetCircumference, 3 * pi},
                                            {&TGeoShape::SetArea, &TGeoShape::GetArea, 2.25 * pi}});
  ExpectEachMeasureGivesTheOthers<TSphere>({{&TGeoShape::SetDiameter, &TGeoShape::GetDiameter, 3},
                                            {&TGeoShape::SetSurface, &TGeoShape::GetSurface, 9 * pi},
                                            {&TGeoShape::SetVolume, &TGeoShape::GetVolume, 4.5 * pi}});
  // The diameter follows from the root of the area, so a negative area fails there.
  EXPECT_RAISES(TCircle().SetArea(-1), "SqrRoot");
}

TEST(Shapes, ARingGrowsOutwards) {
  TRing ring;
  ring.SetOuterDiameter(4);
  ring.SetInnerCircumference(2 * pi);
  EXPECT_NEAR(ring.GetArea(), 3 * pi, kTolerance);
  // The inner diameter of 2 is kept and the outer one gives way: 8 pi = pi/4 * (D^2 - 4), so D =
  // 6.
  ring.SetArea(8 * pi);
  EXPECT_NEAR(ring.GetOuterDiameter(), 6, kTolerance);
  EXPECT_NEAR(ring.GetInnerDiameter(), 2, kTolerance);
}

}  // namespace
}  // namespace kalvor
