#pragma once

#include <cstddef>
#include <vector>

namespace kalvor {

/// The square matrix of a system of linear equations, all zero at first. Rows and columns count from 0.
class TSimEq {
 public:
  explicit TSimEq(size_t size) : size_(size), entries_(size * size) {}

  size_t Size() const { return size_; }
  double& operator()(size_t row, size_t column) { return entries_[row * size_ + column]; }
  double operator()(size_t row, size_t column) const { return entries_[row * size_ + column]; }

 private:
  size_t size_;
  std::vector<double> entries_;
};

/// The right-hand side or the solution of a system of linear equations, counted from 0.
using TRootVec = std::vector<double>;

/// Solves a x = b, of 1 to 1000 equations, by Gaussian elimination with partial pivoting. `a` and `b` serve as work
/// space and are overwritten; `x` takes the size of the system. A singular matrix raises.
void SolveLinearEquations(TSimEq& a, TRootVec& b, TRootVec& x);

}  // namespace kalvor
