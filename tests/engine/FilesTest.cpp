/*
 * Checks the file layer against real temporary directories: atomic replacement, rival writer
 * threads, a write that must fail, a writer process killed mid-write, and the data path settings.
 * The concurrency and kill cases write text that can be rebuilt from the number in its own header.
 * They read that number back, regenerate the text and compare in full, so a torn or mixed file
 * cannot match. Directory listings show whether a temporary file outlived a write. The data path
 * and the environment are shared by the whole process, so the last case puts them back.
 */
#include "engine/Files.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "TempDir.h"

using engine::Files;

namespace {

// Generation n of the test file: a header naming n and a body long enough that a write takes
// a while, so the kill lands mid-write most of the time.
std::string Generation(int n) {
    std::string s = "generation " + std::to_string(n) + "\n";
    // Length and letter both vary, so bytes left over from another generation show up: 1 gives
    // 200,001 times 'b', while 27 gives 'b' again but 200,027 of them.
    s.append(static_cast<std::size_t>(200'000 + n % 997), static_cast<char>('a' + n % 26));
    return s;
}

}  // namespace

TEST(Files, WriteAtomicReplacesTheFileAndLeavesNoTemporaries) {
    TempDir dir;
    // Neither folder exists yet, so the first write also has to create the parents.
    const auto target = dir / "sub/deeper/save.data";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    ASSERT_TRUE(Files::WriteAtomic(target, "new contents"));
    EXPECT_EQ(Files::ReadAllText(target), "new contents");
    EXPECT_EQ(Files::List(target.parent_path()), std::vector<std::string>{"save.data"});

    // A private file gets exactly its mode, whatever the umask allows.
    const auto secret = dir / "secret";
    ASSERT_TRUE(Files::WriteAtomic(secret, "x", 0600));
    EXPECT_EQ(FileMode(secret), 0600u);
}

TEST(Files, ConcurrentWritersOfOneFileNeverMixTheirContents) {
    TempDir dir;
    const auto target = dir / "shared.data";
    std::vector<std::thread> writers;
    // Thread t writes numbers t*100 to t*100+19, so no two threads share a number and the header
    // names one single write.
    for (int t = 0; t < 4; ++t)
        writers.emplace_back([&, t] {
            for (int i = 0; i < 20; ++i) EXPECT_TRUE(Files::WriteAtomic(target, Generation(t * 100 + i)));
        });
    for (auto& w : writers) w.join();
    auto text = Files::ReadAllText(target);
    ASSERT_TRUE(text.has_value());
    // Which thread finishes last is open, so the expected text is derived from the file itself.
    int n = -1;
    ASSERT_EQ(std::sscanf(text->c_str(), "generation %d", &n), 1);
    EXPECT_EQ(*text, Generation(n));
}

TEST(Files, FailedWriteKeepsTheOldFileAndReportsWhy) {
    TempDir dir;
    const auto target = dir / "save.data";
    ASSERT_TRUE(Files::WriteAtomic(target, "old"));
    // A directory cannot be renamed over: the write must fail and leave nothing behind.
    const auto blocked = dir / "blocked";
    ASSERT_TRUE(Files::CreateDirectories(blocked / "inside"));
    std::string error;
    // The mode is spelled out just to reach the error parameter behind it.
    EXPECT_FALSE(Files::WriteAtomic(blocked, "data", 0644, &error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(Files::DirectoryExists(blocked / "inside"));
    EXPECT_EQ(Files::List(dir.path()), (std::vector<std::string>{"blocked", "save.data"}));
    EXPECT_EQ(Files::ReadAllText(target), "old");
}

TEST(Files, KillDuringWritesLeavesOldOrNewFile) {
    TempDir dir;
    const auto target = dir / "save.data";
    ASSERT_TRUE(Files::WriteAtomic(target, Generation(0)));
    int lastSeen = 0;
    for (int round = 0; round < 6; ++round) {
        // The pipe tells the parent that the child's first write is done; without it the kill
        // could land before the child had written anything.
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const int first = lastSeen + 1;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            for (int n = first; n < first + 400; ++n) {
                // The child leaves through _exit, so it does not run the exit handlers or flush
                // the buffers it inherited from the test process.
                if (!Files::WriteAtomic(target, Generation(n))) ::_exit(3);
                if (n == first) (void)!::write(ready[1], "x", 1);
            }
            ::_exit(0);
        }
        ::close(ready[1]);
        char c;
        // If the child dies early, its end of the pipe closes and read returns 0, so the test
        // fails here instead of hanging.
        ASSERT_EQ(::read(ready[0], &c, 1), 1);
        ::close(ready[0]);
        // The delay grows from 500 to 8000 microseconds over the six rounds, to hit different
        // points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(500 + 1500 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        // Once the child is reaped, nothing writes the file while it is read. The status is not
        // checked, since the child may also have finished before the signal.
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        auto text = Files::ReadAllText(target);
        ASSERT_TRUE(text.has_value());
        int n = -1;
        ASSERT_EQ(std::sscanf(text->c_str(), "generation %d", &n), 1);
        ASSERT_GE(n, lastSeen);
        EXPECT_EQ(*text, Generation(n)) << "torn file in round " << round;
        lastSeen = n;
    }
    // A killed writer may leave its temporary file, never a damaged target; the next write
    // replaces the temporary.
    ASSERT_TRUE(Files::WriteAtomic(target, "after"));
    EXPECT_EQ(Files::List(dir.path()), std::vector<std::string>{"save.data"});
}

TEST(Files, DataPathDefaultsAndHelpers) {
    const std::string saved = Files::persistentDataPath();
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // The pointer from getenv may go stale once the variable changes, so the text is copied first;
    // afterwards the pointer only tells whether it was set.
    const std::string savedXdg = xdg ? xdg : "";
    ::setenv("XDG_DATA_HOME", "/nonexistent-xdg", 1);
    EXPECT_EQ(Files::DefaultPersistentDataPath(), "/nonexistent-xdg/keepline");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_NE(Files::DefaultPersistentDataPath().find(".local/share/keepline"), std::string::npos);
    if (xdg) ::setenv("XDG_DATA_HOME", savedXdg.c_str(), 1);

    TempDir dir;
    const auto before = Files::PersistentDataPathGeneration();
    Files::SetPersistentDataPath(dir.path());
    EXPECT_NE(Files::PersistentDataPathGeneration(), before);
    EXPECT_EQ(Files::persistentDataPath(), dir.path().string());
    const std::string file = Files::PathInData("NakamaLocal_1/Record.data");
    ASSERT_TRUE(Files::WriteAtomic(file, "x"));
    ASSERT_TRUE(Files::CopyFile(file, Files::PathInData("copy.data")));
    EXPECT_EQ(Files::ReadAllText(Files::PathInData("copy.data")), "x");
    EXPECT_TRUE(Files::DeleteFile(Files::PathInData("copy.data")));
    EXPECT_TRUE(Files::DeleteFile(Files::PathInData("copy.data")));  // already gone
    // The folder still holds Record.data, so this delete has to be recursive.
    EXPECT_TRUE(Files::DeleteDirectory(Files::PathInData("NakamaLocal_1")));
    EXPECT_FALSE(Files::Exists(file));
    // A missing file reads as no value, while a missing directory lists as empty.
    EXPECT_FALSE(Files::ReadAllText(file).has_value());
    EXPECT_TRUE(Files::List(dir / "missing").empty());
    Files::SetPersistentDataPath(saved);
}
