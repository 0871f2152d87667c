#include <unordered_map>

#include "kalvor/kalvor.h"
#include "tests/support/exports.h"

namespace kalvor {

Answer CallLinked(const Call& call) {
  static const std::unordered_map<std::string_view, void*> addresses = {
#define KALVOR_EXPORT(name, ...) {#name, reinterpret_cast<void*>(&::name)},
#include "export_list.inc"
  };
  return call.function->invoke(addresses.at(call.function->name), call.arguments);
}

}  // namespace kalvor
