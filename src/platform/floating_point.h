#pragma once

#include <cfenv>
#include <cstdint>

namespace kalvor {

/// While it lives, arithmetic rounds to nearest and traps nothing, whatever the host had set. The host then gets its
/// control state back with no flag raised: Excel's macro engine reads the flags after a call and reports them as
/// errors.
class FloatingPointScope {
 public:
  FloatingPointScope(const FloatingPointScope&) = delete;
  FloatingPointScope& operator=(const FloatingPointScope&) = delete;

#if defined(__i386__) || defined(__x86_64__)
  FloatingPointScope() {
    asm volatile("stmxcsr %0\n\tfnstcw %1" : "=m"(host_sse_), "=m"(host_x87_) : : "memory");
    if (host_sse_ != kDefaultSse) LoadSse(kDefaultSse);
    LoadX87(kDefaultX87);
  }

  ~FloatingPointScope() {
    LoadSse(host_sse_ & ~kSseFlags);
    LoadX87(host_x87_);
  }

 private:
  static constexpr uint32_t kDefaultSse = 0x1F80;
  static constexpr uint32_t kSseFlags = 0x3F;
  static constexpr uint16_t kDefaultX87 = 0x037F;

  static void LoadSse(uint32_t control) { asm volatile("ldmxcsr %0" : : "m"(control) : "memory"); }

  /// Only 32-bit code uses the x87 unit: in the C library's exp, log and pow, and to return a double.
  static void LoadX87([[maybe_unused]] uint16_t control) {
#ifdef __i386__
    asm volatile("fnclex\n\tfldcw %0" : : "m"(control) : "memory");
#endif
  }

  uint32_t host_sse_ = 0;
  uint16_t host_x87_ = 0;
#else
  FloatingPointScope() {
    std::fegetenv(&host_);
    std::fesetenv(FE_DFL_ENV);
  }

  ~FloatingPointScope() {
    std::fesetenv(&host_);
    std::feclearexcept(FE_ALL_EXCEPT);
  }

 private:
  std::fenv_t host_{};
#endif
};

}  // namespace kalvor
