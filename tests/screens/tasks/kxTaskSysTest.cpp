// The first-generation task facade asks for a task's reward as the main-scene
// facade does.
#include <gtest/gtest.h>

#include <string>

#include "screens/ConnectedUiTest.h"
#include "screens/tasks/kxTaskSys.h"

namespace {

using TaskSysTest = ConnectedUiTest;

TEST_F(TaskSysTest, TheRewardRequestOfATask) {
    ASSERT_TRUE(connect());
    kxTaskSys::OnRequestCltTaskQue(5, 1001, 6);
    EXPECT_EQ(nextBody(1161), std::string("\x08\x01\x10\xE9\x07", 5));
}

}  // namespace
