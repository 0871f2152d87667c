#pragma once

#include <memory>

#include "platform/string_list.h"

namespace kalvor {

/// A string list that owns its objects and frees them from the last to the first.
template <class T>
class TFO_StringList : public TStringList<std::unique_ptr<T>> {
 public:
  TFO_StringList() = default;
  TFO_StringList(const TFO_StringList&) = delete;
  TFO_StringList& operator=(const TFO_StringList&) = delete;
  ~TFO_StringList() { this->Clear(); }
};

}  // namespace kalvor
