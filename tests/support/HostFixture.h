// A fresh host for every test: nothing loaded, nothing registered, the call
// log on. Plug-ins are the real DLLs from the build's bin folder.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HostSimulator.h"
#include "HostTestHooks.h"

class HostFixture : public ::testing::Test {
 protected:
  HostSimulator& host = HostSimulator::Instance();
  HostTestHooks& hooks = HostTestHooks::Instance();

  void SetUp() override {
    host.Reset();
    hooks.SetCallLogging(true);
  }
  void TearDown() override { host.Reset(); }

  void Load(const char* plugin) { ASSERT_TRUE(host.Plugins().Load(plugin)) << host.Plugins().LastError(); }

  std::vector<std::string> CallLog() const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < hooks.CallLogSize(); ++i) lines.push_back(hooks.CallLogLine(i));
    return lines;
  }

  // The log lines of one service, e.g. every "AgsiWriteSFR(...)".
  std::vector<std::string> CallsOf(const std::string& service) const {
    std::vector<std::string> lines;
    for (const std::string& line : CallLog()) {
      if (line.compare(0, service.size() + 1, service + "(") == 0) lines.push_back(line);
    }
    return lines;
  }
};

// Code page 936 bytes of a text, as the plug-ins store their texts.
std::string Gbk(const wchar_t* text);
