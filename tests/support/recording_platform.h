// The scripted platform that keeps every frame it is shown, and lets a test touch the model at
// each wait.
#pragma once

#include <functional>
#include <vector>

#include "console/console.h"
#include "support/scripted_platform.h"

class RecordingPlatform : public ScriptedPlatform {
 public:
  using ScriptedPlatform::ScriptedPlatform;
  void Show(const TextScreen& screen, WaitKind wait) override {
    ScriptedPlatform::Show(screen, wait);
    shown.push_back(screen);
  }
  void WaitForInput() override {
    if (atWait) atWait(static_cast<int>(shown.size()));
    ScriptedPlatform::WaitForInput();
  }
  std::vector<TextScreen> shown;
  std::function<void(int)> atWait;  // called with the number of frames shown so far
};
