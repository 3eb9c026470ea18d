// The statically linked C++ runtime sets aside an emergency pool for
// exceptions (18.5 KiB) when the DLL loads, and never frees it: each load and
// unload of a plug-in would leave it behind in the host. The runtime's own
// release call gives it back when the DLL unloads, or the process ends.
namespace __gnu_cxx {
void __freeres() noexcept;
}

namespace {

struct ExceptionPoolRelease {
  ~ExceptionPoolRelease() { __gnu_cxx::__freeres(); }
};

// Made before, and so ended after, every other static object of the plug-in:
// the pool stays for as long as any of their destructors could throw.
ExceptionPoolRelease release __attribute__((init_priority(101)));

}  // namespace
