// The value in which names, keywords and texts cross the library's boundary.
#pragma once

#include <stdint.h>
#include <stdlib.h>
#include <uchar.h>

/// The types that a caller needs; the library also reads the other number types of OLE Automation.
enum { KALVOR_EMPTY = 0, KALVOR_INTEGER = 3, KALVOR_NUMBER = 5, KALVOR_TEXT = 8, KALVOR_CELL_RANGE = 9 };

/// 16 bytes, laid out as an OLE Automation variant. An argument stays the caller's; a result becomes the caller's.
typedef struct KalvorVariant {
  uint16_t type;
  uint16_t unused[3];
  union {
    int32_t integer;
    double number;
    /// UTF-16, with a 32-bit byte count in front and a zero behind. Null is the empty text.
    char16_t* text;
    /// A cell range: on Windows its dispatch interface, elsewhere the variant that holds the cell's value.
    void* object;
  } value;
} KalvorVariant;

#ifndef _WIN32
/// Frees the text of a result, as `VariantClear` does on Windows.
static inline void KalvorVariantClear(KalvorVariant* variant) {
  if (variant->type == KALVOR_TEXT && variant->value.text) free((char*)variant->value.text - sizeof(uint32_t));
  variant->type = KALVOR_EMPTY;
}
#endif
