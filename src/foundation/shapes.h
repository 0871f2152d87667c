#pragma once

namespace kalvor {

/// A plane or solid figure whose measures stay consistent: setting one recomputes the others. A measure that the
/// figure does not have reads 0 and ignores what it is given. Any one unit of length serves.
class TGeoShape {
 public:
  virtual ~TGeoShape() = default;

  virtual double GetDiameter() const { return 0.0; }
  virtual void SetDiameter(double) {}
  virtual double GetOuterDiameter() const { return 0.0; }
  virtual double GetInnerDiameter() const { return 0.0; }
  virtual void SetOuterDiameter(double) {}
  virtual void SetInnerDiameter(double) {}
  virtual double GetOuterCircumference() const { return 0.0; }
  virtual double GetInnerCircumference() const { return 0.0; }
  virtual void SetOuterCircumference(double) {}
  virtual void SetInnerCircumference(double) {}
  virtual double GetCircumference() const { return 0.0; }
  virtual void SetCircumference(double) {}
  virtual double GetArea() const { return 0.0; }
  virtual void SetArea(double) {}
  virtual double GetSurface() const { return 0.0; }
  virtual void SetSurface(double) {}
  virtual double GetVolume() const { return 0.0; }
  virtual void SetVolume(double) {}
};

class TGeo2DShape : public TGeoShape {
 public:
  double GetCircumference() const override { return perimeter_; }
  double GetArea() const override { return area_; }

 protected:
  double area_ = 0.0;
  double perimeter_ = 0.0;
};

class TGeo3DShape : public TGeoShape {
 public:
  double GetSurface() const override { return surface_; }
  double GetVolume() const override { return volume_; }

 protected:
  double volume_ = 0.0;
  double surface_ = 0.0;
};

class TCircle : public TGeo2DShape {
 public:
  double GetDiameter() const override { return diameter_; }
  void SetDiameter(double diameter) override;
  void SetCircumference(double circumference) override;
  void SetArea(double area) override;

 private:
  double diameter_ = 0.0;
};

/// The area between two concentric circles. It has an inner and an outer circumference, but none of its own.
class TRing : public TGeo2DShape {
 public:
  double GetOuterDiameter() const override { return outer_.GetDiameter(); }
  double GetInnerDiameter() const override { return inner_.GetDiameter(); }
  void SetOuterDiameter(double diameter) override;
  void SetInnerDiameter(double diameter) override;
  double GetOuterCircumference() const override { return outer_.GetCircumference(); }
  double GetInnerCircumference() const override { return inner_.GetCircumference(); }
  void SetOuterCircumference(double circumference) override;
  void SetInnerCircumference(double circumference) override;
  /// Keeps the inner circle and moves the outer one.
  void SetArea(double area) override;

 private:
  void UpdateArea() { area_ = outer_.GetArea() - inner_.GetArea(); }

  TCircle outer_;
  TCircle inner_;
};

class TSphere : public TGeo3DShape {
 public:
  double GetDiameter() const override { return diameter_; }
  void SetDiameter(double diameter) override;
  void SetSurface(double surface) override;
  void SetVolume(double volume) override;

 private:
  double diameter_ = 0.0;
};

}  // namespace kalvor
