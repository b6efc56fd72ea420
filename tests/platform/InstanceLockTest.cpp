/*
 * Checks that a folder's InstanceLock has one holder at a time, within a process and between two,
 * and that it is free again once the holder is gone. Being too late is no exception: Held() is
 * false and OtherProcess() names the holder. A missing folder does throw.
 */
#include "platform/InstanceLock.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "TempFolder.h"
#include "platform/Files.h"

namespace Engine {
namespace {

TEST(InstanceLock, OneHolderAtATimeInThisProcess) {
    Testing::TempFolder temp;
    auto first = std::make_unique<InstanceLock>(temp.Path());
    EXPECT_TRUE(first->Held());
    InstanceLock second(temp.Path());
    EXPECT_FALSE(second.Held());
    EXPECT_EQ(second.OtherProcess(), getpid());
    first.reset();
    EXPECT_TRUE(InstanceLock(temp.Path()).Held());
}

TEST(InstanceLock, AnotherProcessHoldsItUntilItDies) {
    Testing::TempFolder temp;
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        InstanceLock lock(temp.Path());
        char held = lock.Held() ? '1' : '0';
        (void)!write(ready[1], &held, 1);
        // Keeps the lock held until the parent's SIGKILL, which lets no destructor run.
        pause();
        _exit(0);
    }
    char held = 0;
    // Blocks until the child has tried for the lock, so the parent can't get there first.
    ASSERT_EQ(read(ready[0], &held, 1), 1);
    EXPECT_EQ(held, '1');
    {
        InstanceLock mine(temp.Path());
        EXPECT_FALSE(mine.Held());
        EXPECT_EQ(mine.OtherProcess(), child);
    }
    kill(child, SIGKILL);
    // The child must be fully gone before the lock is tried again.
    waitpid(child, nullptr, 0);
    close(ready[0]);
    close(ready[1]);
    InstanceLock mine(temp.Path());
    EXPECT_TRUE(mine.Held());
}

TEST(InstanceLock, MissingFolderNamesTheLockFile) {
    Testing::TempFolder temp;
    try {
        InstanceLock lock(temp / "missing");
        FAIL();
    } catch (const FileError& e) {
        EXPECT_NE(std::string(e.what()).find("missing/instance.lock"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace Engine
