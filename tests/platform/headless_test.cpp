// headless_test.cpp: the headless host that the logic tests run on: its clock moved on by the test,
// input changes landing when the clock reaches them, the order in which window messages are taken,
// and the alerts and shell opens it records.
#include "platform/headless/headless.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/controls.h"
#include "engine/system.h"

namespace {

class HeadlessHost : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Win_Create("test", 640, 480, false, 0, 0));
    Win_Show();
    Headless_ResetInput();
  }
  void TearDown() override {
    Headless_ResetInput();
    Win_Destroy();
  }
};

TEST_F(HeadlessHost, AdvancingTheClockMovesTheGamesClockAndItsSleeps) {
  const uint32_t before = KSystem::ReadClockMs();
  Headless_AdvanceClockMs(5000);
  const uint32_t after = KSystem::ReadClockMs();
  EXPECT_GE(after - before, 5000u);
  EXPECT_LT(after - before, 5500u);
  // A sleep to a moment of the moved clock ends there, not 5 s later.
  const uint32_t target = after + 20;
  KSystem::SleepUntilClockMs(target);
  EXPECT_GE(int32_t(KSystem::ReadClockMs() - target), 0);
  EXPECT_LT(KSystem::ReadClockMs() - after, 1000u);
}

TEST_F(HeadlessHost, ScheduledChangesLandWhenTheClockReachesThem) {
  Headless_SetMouseButton(0, true);
  Headless_SetMouseButtonAfter(0, false, 200);
  Headless_SetKeyAfter(0x1B, true, 100);
  EXPECT_TRUE(KControls::IsLeftButtonHeld());
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::Escape));
  Headless_AdvanceClockMs(150);
  EXPECT_TRUE(KControls::IsKeyHeld(KKeyId::Escape)) << "due at 100 ms";
  EXPECT_TRUE(KControls::IsLeftButtonHeld()) << "not due before 200 ms";
  Headless_AdvanceClockMs(100);
  EXPECT_FALSE(KControls::IsLeftButtonHeld());
  // Changes due at one moment land in the order they were asked for: the last one stands.
  Headless_SetKeyAfter(0x1B, false, 10);
  Headless_SetKeyAfter(0x1B, true, 10);
  Headless_AdvanceClockMs(20);
  EXPECT_TRUE(KControls::IsKeyHeld(KKeyId::Escape));
}

TEST_F(HeadlessHost, BothShiftKeysAnswerForEitherShiftId) {
  Headless_SetKey(0xA1, true);  // the right Shift
  EXPECT_TRUE(KControls::IsKeyHeld(KKeyId::LeftShift));
  EXPECT_TRUE(KControls::IsKeyHeld(KKeyId::RightShift));
  EXPECT_FALSE(KControls::IsKeyHeld(KKeyId::LeftControl));
}

TEST_F(HeadlessHost, AnEndingMessageIsTakenFirstAndAWaitDoesNotBlock) {
  EXPECT_EQ(Win_TakeMessage(true), WinMessage::None);  // nothing queued: back after a millisecond
  Headless_PostMessage(WinMessage::Paint);
  Headless_PostMessage(WinMessage::Deactivate);
  Headless_PostMessage(WinMessage::Close);
  EXPECT_EQ(Win_TakeMessage(false), WinMessage::Close);
  EXPECT_EQ(Win_TakeMessage(false), WinMessage::Paint);
  EXPECT_TRUE(Win_IsForeground());
  EXPECT_EQ(Win_TakeMessage(false), WinMessage::Deactivate);
  EXPECT_FALSE(Win_IsForeground()) << "taking the deactivation sends the window behind";
  Headless_PostMessage(WinMessage::Activate, 50);
  EXPECT_EQ(Win_TakeMessage(false), WinMessage::None);
  Headless_AdvanceClockMs(60);
  EXPECT_EQ(Win_TakeMessage(false), WinMessage::Activate);
  EXPECT_TRUE(Win_IsForeground());
}

TEST_F(HeadlessHost, WithoutAWindowThereIsNoPointerOrButton) {
  Headless_SetPointer(100, 50);
  Headless_SetMouseButton(0, true);
  EXPECT_EQ(KControls::ReadPointerX(), 100);
  Win_Destroy();
  EXPECT_EQ(KControls::ReadPointerX(), 0);
  EXPECT_FALSE(KControls::IsLeftButtonHeld());
  ASSERT_TRUE(Win_Create("test", 640, 480, false, 0, 0));
}

TEST_F(HeadlessHost, AlertsAndShellOpensAreRecorded) {
  Headless_TakeAlerts();
  KSystem::ShowAlert("Caption", "Text");
  std::vector<HeadlessAlert> alerts = Headless_TakeAlerts();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].caption, "Caption");
  EXPECT_EQ(alerts[0].text, "Text");
  EXPECT_TRUE(Headless_TakeAlerts().empty());
  EXPECT_GT(KSystem::OpenInShell("http://example.invalid/", 0), 32);
  EXPECT_EQ(KSystem::OpenInShell("", 0), 2);
  EXPECT_EQ(Headless_TakeShellOpens(), (std::vector<std::string>{"http://example.invalid/"}));
}

}  // namespace
