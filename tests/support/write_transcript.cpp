// Prints the native library's answers to `TranscriptCalls`, a line for each: the number, a blank and the text.
#include <cstdio>

#include "tests/support/call_maker.h"

int main() {
  for (const kalvor::Call& call : kalvor::TranscriptCalls()) {
    const auto [number, text] = kalvor::CallLinked(call);
    std::printf("%.17g %s\n", number, text.c_str());
  }
}
