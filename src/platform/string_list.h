#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/text.h"

namespace kalvor {

/// Names with a value each, in the order of their entry. Names may repeat and are compared without regard to case.
/// An index outside the list raises.
template <class T>
class TStringList {
 public:
  struct Entry {
    std::string name;
    T object;
  };

  int Count() const { return static_cast<int>(entries_.size()); }
  Entry& operator[](int index) { return entries_[Checked(index, Count())]; }
  const Entry& operator[](int index) const { return entries_[Checked(index, Count())]; }
  auto begin() { return entries_.begin(); }
  auto end() { return entries_.end(); }
  auto begin() const { return entries_.begin(); }
  auto end() const { return entries_.end(); }

  /// The index of the first entry of that name, or -1.
  int IndexOf(std::string_view name) const {
    for (int index = 0; index < Count(); ++index) {
      const std::string& candidate = entries_[index].name;
      if (candidate.size() == name.size() && SameText(candidate, name)) return index;
    }
    return -1;
  }

  /// The value of the first entry of that name, or null.
  T* Find(std::string_view name) { return const_cast<T*>(std::as_const(*this).Find(name)); }
  const T* Find(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &entries_[index].object;
  }

  /// Appends an entry and returns its index.
  int Add(std::string_view name, T object) {
    entries_.push_back({std::string(name), std::move(object)});
    return Count() - 1;
  }

  void Insert(int index, std::string_view name, T object) {
    entries_.insert(begin() + Checked(index, Count() + 1), {std::string(name), std::move(object)});
  }

  /// Removes an entry and hands its value over; the list is whole again before that value can be destroyed.
  T Delete(int index) {
    T object = std::move((*this)[index].object);
    entries_.erase(begin() + index);
    return object;
  }

  /// Removes every entry whose value passes the test.
  template <class Test>
  void DeleteIf(Test test) {
    for (int index = Count() - 1; index >= 0; --index) {
      if (test(entries_[index].object)) Delete(index);
    }
  }

  /// Removes the entries from the last to the first.
  void Clear() {
    while (Count() > 0) Delete(Count() - 1);
  }

 private:
  static int Checked(int index, int limit) {
    if (index < 0 || index >= limit) {
      throw std::out_of_range("List index out of bounds (" + std::to_string(index) + ")");
    }
    return index;
  }

  std::vector<Entry> entries_;
};

}  // namespace kalvor
