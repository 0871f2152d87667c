/*
 * Turns one given measure of a circle, ring or sphere into the others. The circle and sphere
 * setters go through the diameter and store the given measure exactly as passed, so reading it
 * back shows no rounding. The ring delegates to two circles and keeps its own area as their
 * difference.
 */
#include "foundation/shapes.h"

#include "foundation/guarded_math.h"

namespace kalvor {
namespace {

constexpr double kShapePi = 3.1415926536;

double DiscArea(double diameter) { return diameter * diameter * kShapePi / 4.0; }
double SphereSurface(double diameter) { return diameter * diameter * kShapePi; }

}  // namespace

void TCircle::SetDiameter(double diameter) {
  diameter_ = diameter;
  perimeter_ = diameter * kShapePi;
  area_ = DiscArea(diameter);
}

void TCircle::SetCircumference(double circumference) {
  diameter_ = circumference / kShapePi;
  perimeter_ = circumference;
  area_ = DiscArea(diameter_);
}

void TCircle::SetArea(double area) {
  diameter_ = SqrRoot(4.0 * area / kShapePi);
  perimeter_ = diameter_ * kShapePi;
  area_ = area;
}

void TRing::SetOuterDiameter(double diameter) {
  outer_.SetDiameter(diameter);
  UpdateArea();
}

void TRing::SetInnerDiameter(double diameter) {
  inner_.SetDiameter(diameter);
  UpdateArea();
}

void TRing::SetOuterCircumference(double circumference) {
  outer_.SetCircumference(circumference);
  UpdateArea();
}

void TRing::SetInnerCircumference(double circumference) {
  inner_.SetCircumference(circumference);
  UpdateArea();
}

// Solves area = outer - inner for the outer circle: with an inner area of 3, an area of 5 gives
// the outer circle 8 and a diameter to match.
void TRing::SetArea(double area) {
  outer_.SetArea(inner_.GetArea() + area);
  area_ = area;
}

void TSphere::SetDiameter(double diameter) {
  diameter_ = diameter;
  surface_ = SphereSurface(diameter);
  // Diameter 2 gives a surface of 12.566 and a volume of 2 * 12.566 / 6 = 4.189.
  volume_ = diameter * surface_ / 6.0;
}

void TSphere::SetSurface(double surface) {
  diameter_ = SqrRoot(surface / kShapePi);
  surface_ = surface;
  volume_ = surface * diameter_ / 6.0;
}

void TSphere::SetVolume(double volume) {
  diameter_ = Power(6.0 * volume / kShapePi, 1.0 / 3.0);
  surface_ = SphereSurface(diameter_);
  volume_ = volume;
}

}  // namespace kalvor
