#include "ServiceBinding.h"

HostApi hostApi;
HostConfig hostConfig;

namespace {

using Binder = bool (*)(HostApi&, HMODULE);

// Cast through the generic function type, which matches every signature.
template <typename Fn>
bool Bind(Fn& slot, HMODULE module, const char* name) {
  slot = reinterpret_cast<Fn>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
  return slot != nullptr;
}

#define AGSI_SERVICE_BINDER(name, type) \
  [](HostApi& api, HMODULE module) { return Bind(api.name, module, #name); },
const Binder binders[] = {AGSI_SERVICES(AGSI_SERVICE_BINDER)};
#undef AGSI_SERVICE_BINDER

constexpr int kServiceCount = sizeof(binders) / sizeof(binders[0]);
static_assert(kServiceCount == 26, "the host offers 26 services");

// The host interface looks up AgsiDeclareInterrupt third, right after
// AgsiDefineVTR; every other service goes in table order.
constexpr int kDeclareInterrupt = 19;
constexpr int kLookupThird = 2;

}  // namespace

bool ResolveHostApi(HMODULE hostModule) {
  HostApi found = {};
  bool allFound = true;
  for (int step = 0; step < kServiceCount; ++step) {
    int index = step < kLookupThird         ? step
                : step == kLookupThird      ? kDeclareInterrupt
                : step <= kDeclareInterrupt ? step - 1
                                            : step;
    allFound &= binders[index](found, hostModule);
  }
  if (allFound) hostApi = found;
  return allFound;
}
