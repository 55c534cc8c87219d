// The background file writer: its order, what a wait sees, and the file reads and writes that
// must wait for a file handed to it (each case holds the writer so that one that does not wait
// finds the file as it was). Run under ThreadSanitizer too.
#include "engine/FileWriter.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempDir.h"
#include "WriterGate.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"

using engine::Files;
using engine::FileWriter;

TEST(FileWriterThread, JobsRunInOrderOnTheWriterAndAWaitSeesWhatTheyDid) {
    std::vector<int> ran;
    bool onWriter = true;
    FileWriter::Ticket last = 0;
    engine::LogCapture log;
    for (int i = 0; i < 100; ++i) {
        last = FileWriter::Post([&ran, &onWriter, i] {
            onWriter = onWriter && FileWriter::OnWriterThread();
            ran.push_back(i);
            FileWriter::Drain();  // a job waiting for the writer does not wait for itself
            if (i == 50) throw std::runtime_error("disk gone");
        });
    }
    FileWriter::Wait(last);
    ASSERT_EQ(ran.size(), 100u);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(ran[i], i);
    EXPECT_TRUE(onWriter);
    EXPECT_FALSE(FileWriter::OnWriterThread());
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "disk gone"), 1u);
}

TEST(FileWriterThread, WholeFileReadsChecksAndWritesWaitForAHandedWrite) {
    TempDir dir;
    const std::string file = (dir / "record.data").string();
    struct Case {
        const char* name;
        std::function<bool()> seesTheWrite;
    };
    const std::vector<Case> cases = {
        {"ReadAllText", [&] { return Files::ReadAllText(file) == "new"; }},
        {"FileExists", [&] { return Files::FileExists(file); }},
        {"Exists", [&] { return Files::Exists(file); }},
        {"List", [&] { return Files::List(dir.path()) == std::vector<std::string>{"record.data"}; }},
        // A delete or a whole write comes after the handed write, not before it.
        {"DeleteFile",
         [&] { return Files::DeleteFile(file) && (FileWriter::Drain(), !std::filesystem::exists(file)); }},
        {"WriteAtomic",
         [&] {
             return Files::WriteAtomic(file, "newer") && (FileWriter::Drain(), Files::ReadAllText(file) == "newer");
         }},
    };
    for (const auto& c : cases) {
        std::filesystem::remove(file);
        WriterGate gate;
        FileWriter::Post([&] { Files::WriteAtomic(file, "new"); });
        EXPECT_TRUE(c.seesTheWrite()) << c.name;
    }
}

// The save tick hands the preferences' text to the writer; a Save made meanwhile is newer and
// must land after it.
TEST(FileWriterThread, APreferenceSaveLandsAfterTheTextHandedBeforeIt) {
    TempDir dir;
    const std::string saved = Files::persistentDataPath();
    Files::SetPersistentDataPath(dir.path());
    engine::PlayerPrefs::SetInt("wave", 1);
    {
        WriterGate gate;
        auto handed = engine::PlayerPrefs::TakeUnsaved();
        ASSERT_TRUE(handed);
        EXPECT_FALSE(engine::PlayerPrefs::TakeUnsaved());  // counts as saved
        FileWriter::Post([handed] { engine::PreferenceStore::Write(*handed, nullptr); });
        engine::PlayerPrefs::SetInt("wave", 2);
        EXPECT_TRUE(engine::PlayerPrefs::Save());
    }
    engine::PlayerPrefs::Discard();
    EXPECT_EQ(engine::PlayerPrefs::GetInt("wave"), 2);
    Files::SetPersistentDataPath(saved);
}
