#include "HostPlugins.h"

#include "AnsiPath.h"
#include "HostState.h"

namespace {

// Why a module just loaded cannot join one loaded before, or empty.
std::string ClashWith(const Plugin& loaded, HMODULE module, const std::string& name,
                      const char* path) {
  // A second load of one plug-in is the same module: initialised again, it
  // would hand over its board's record twice, and the second menu item
  // would close the board the first one opened.
  if (loaded.module == module) {
    return Format("%s: loaded already, as %s", path, loaded.name.c_str());
  }
  // Another file of the same name is another module, but the programs know
  // a board by its plug-in's file name: its snapshot, its keys and its
  // window's place would be taken for the other's.
  const std::wstring loadedName = WideFromAnsi(loaded.name), newName = WideFromAnsi(name);
  if (CompareStringOrdinal(loadedName.c_str(), -1, newName.c_str(), -1, TRUE) == CSTR_EQUAL) {
    return Format("%s: a plug-in of that file name is loaded already, from %s", path,
                  loaded.path.c_str());
  }
  return "";
}

}  // namespace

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
  for (const Plugin& loaded : state.plugins) {
    std::string clash = ClashWith(loaded, module, name, path);
    if (!clash.empty()) {
      FreeLibrary(module);
      state.lastError = clash;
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
  state.plugins.push_back({module, entry, name, path});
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
