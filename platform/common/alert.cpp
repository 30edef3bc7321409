// alert.cpp: the tests' alert recorder, the same on every backend, in front of the backend's own alert.
#include "platform/common/alert.h"
#include "platform/platform.h"

namespace {

AlertRecorder gAlertRecorder = nullptr;

}  // namespace

void Sys_SetAlertRecorderForTests(AlertRecorder recorder) { gAlertRecorder = recorder; }

void Sys_ShowAlert(const char* caption, const char* text) {
  if (gAlertRecorder)
    gAlertRecorder(caption, text);
  else
    PlatAlert_Show(caption, text);
}
