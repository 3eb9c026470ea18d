// The plug-in's application object. Its start-up is the platform's default;
// the plug-in's own start-up is the initialise code of its entry.
#include "WinLayer.h"

namespace {

class PluginApp : public CWinApp {
 public:
  ~PluginApp() override = default;
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(PluginApp, CWinApp)
END_MESSAGE_MAP()

PluginApp theApp;

}  // namespace
