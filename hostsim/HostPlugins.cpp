#include "HostPlugins.h"

#include "AnsiPath.h"
#include "HostState.h"

void HostPlugins::SetProcessor(uint32_t number) { state.processor = number; }

bool HostPlugins::Load(const char* path, const char* withheldService) {
  std::string name = AnsiFileName(path);
  HMODULE services = HostModule();
  if (withheldService) {
    // The build puts them beside this module.
    const std::filesystem::path module =
        ModuleFolder(HostModule()) / "withheld" / ("no-" + std::string(withheldService) + ".dll");
    services = LoadLibraryW(module.c_str());
    if (!services) {
      state.lastError = "no host module without " + std::string(withheldService) + " (" +
                        AnsiFromPath(module) + ")";
      return false;
    }
  }

  HMODULE module = LoadLibraryExA(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
  if (!module) {
    DWORD attributes = GetFileAttributesA(path);
    state.lastError =
        attributes == INVALID_FILE_ATTRIBUTES
            ? Format("%s: no such file", path)
            : Format("%s: not a loadable 32-bit Windows DLL (error %lu)", path, GetLastError());
    return false;
  }
  // A second load of one plug-in is the same module: initialised again, it
  // would hand over its board's record twice, and the second menu item
  // would close the board the first one opened.
  for (const Plugin& loaded : state.plugins) {
    if (loaded.module == module) {
      FreeLibrary(module);
      state.lastError = Format("%s: loaded already, as %s", path, loaded.name.c_str());
      return false;
    }
  }
  auto entry = reinterpret_cast<PluginEntry>(
      reinterpret_cast<void (*)()>(GetProcAddress(module, "AgsiEntry")));
  if (!entry) {
    FreeLibrary(module);
    state.lastError = Format("%s: not a plug-in (it exports no AgsiEntry)", path);
    return false;
  }

  int index = static_cast<int>(state.plugins.size());
  state.plugins.push_back({module, entry, name});
  uint32_t processor = state.processor;
  HostConfig config = {services, {1, 0, 0}};
  bool fits = entry(0, &processor) != 0;
  state.loading = index;
  bool initialised = fits && entry(1, &config) != 0;
  state.loading = kNoPlugin;
  if (!initialised) {
    state.lastError = fits ? Format("%s: the plug-in refused to initialise", path)
                           : Format("%s: the plug-in does not support the %u", path,
                                    static_cast<unsigned>(state.processor));
    state.Forget(index);
    state.plugins.pop_back();
    FreeLibrary(module);
    return false;
  }
  return true;
}

const char* HostPlugins::LastError() const { return state.lastError.c_str(); }
size_t HostPlugins::Count() const { return state.plugins.size(); }
HMODULE HostPlugins::Module(size_t index) const { return state.plugins[index].module; }
const char* HostPlugins::Name(size_t index) const { return state.plugins[index].name.c_str(); }

int32_t HostPlugins::CallEntry(size_t plugin, int32_t code, void* data) {
  state.loading = static_cast<int>(plugin);
  int32_t result = state.plugins[plugin].entry(code, data);
  state.loading = kNoPlugin;
  return result;
}
