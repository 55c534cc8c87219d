/*
 * Checks how numbers, time spans and translated texts are turned into strings, and the calendar
 * helpers behind them. The text tests need a loaded language, so their fixture installs a loader
 * that answers from memory through the main-thread queue and pumps that queue until the texts are
 * there. The number and clock tests need no fixture, but the last one replaces the process-wide
 * clock and has to put it back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <ctime>
#include <string>

#include "core/LocalizationManager.h"
#include "core/UtilsText.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Files.h"
#include "engine/PlayerPrefs.h"
#include "engine/SceneManager.h"
#include "tests/engine/TempDir.h"

namespace {

TEST(FormatNumberTest, ShortFormsAndPlainForms) {
    struct Case {
        int32_t n;
        const char* text;
    };
    // The unit is chosen before rounding: 999,999 is below a million, so it becomes 999.999
    // thousand and rounds to 1000.00K, not 1.00M. Negative values use the same limits by
    // magnitude.
    for (Case c : {Case{999, "999"}, Case{1000, "1.00K"}, Case{-1000, "-1.00K"}, Case{-999, "-999"},
                   Case{1234, "1.23K"}, Case{1235, "1.24K"}, Case{999'999, "1000.00K"}, Case{1'000'000, "1.00M"},
                   Case{2'147'483'647, "2.15B"}, Case{-2'000'000'000, "-2.00B"}})
        EXPECT_EQ(Utils::FormatNumber(c.n), c.text) << c.n;
    EXPECT_EQ(Utils::FormatNumber(0.125f, "P1"), "12.5 %");
    EXPECT_EQ(Utils::FormatNumber(12.5f), "12.5");
    EXPECT_EQ(Utils::FormatNumber(100.0f), "100");
    // From a thousand up the short form wins and the requested percent format is ignored.
    EXPECT_EQ(Utils::FormatNumber(1500.0f, "P1"), "1.50K");
}

// Language files served from memory, one frame later each (as the asset system would).
class TextFixture : public ::testing::Test {
protected:
    // Path, preferences, language and loader are set before the manager is added, so it finds them
    // whenever it starts to load.
    void SetUp() override {
        engine::Files::SetPersistentDataPath(dir_.path());
        engine::PlayerPrefs::Discard();
        LocalizationManager::SetSystemLanguage("en");
        engine::MainThread::Bind();
        engine::MainThread::Clear();
        LocalizationManager::SetLoader([](const std::string& key, std::function<void(std::string)> ok,
                                          std::function<void()> fail) {
            // Both answers are posted instead of called directly, and the callbacks are captured
            // by copy because the loader has returned by the time they run. Any key but en fails.
            if (key == "en")
                engine::MainThread::Post([ok] {
                    ok(R"({"UIMainScript1":"{0}d {1}h","UIMainScript2":"{0}h {1}m","UIMainScript3":"{0}:{1}",
                           "Broken":"{0}/{1}","UITipScript1":"Hello"})");
                });
            else
                engine::MainThread::Post(fail);
        });
        manager_ = engine::GameObject::Create("Localization")->AddComponent<LocalizationManager>();
        // Leaves room for a load that starts only after an earlier one has answered; with too few
        // rounds the tests would run without texts.
        for (int i = 0; i < 20; ++i) engine::MainThread::Pump();
    }
    void TearDown() override {
        engine::SceneManager::Reset();
        LocalizationManager::SetLoader(nullptr);
        engine::PlayerPrefs::Discard();
    }
    TempDir dir_;
    LocalizationManager* manager_ = nullptr;
};

TEST_F(TextFixture, FormatTimePicksItsKeyByMagnitude) {
    using engine::TimeSpan;
    // Four arguments start at days, three at hours. The two largest units are shown and the rest
    // is dropped, here the 3 minutes.
    EXPECT_EQ(Utils::FormatTime(TimeSpan(1, 5, 3, 0)), "1d 5h");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(5, 3, 0)), "5h 3m");
    EXPECT_EQ(Utils::FormatTime(TimeSpan(0, 0, 59)), "0:59");
    EXPECT_EQ(Utils::FormatTime(TimeSpan()), "0:0");
    // Negating a span negates each of its parts, so both numbers carry a sign.
    EXPECT_EQ(Utils::FormatTime(-TimeSpan(0, 1, 5)), "-1:-5");
    EXPECT_EQ(Utils::FormatRemainTime(TimeSpan(3, 2, 0, 0)), "3");
}

TEST_F(TextFixture, AFormatErrorShowsTheTextUnformatted) {
    engine::LogCapture capture;
    // The text needs two arguments and gets one; the template comes back whole, with a warning
    // that names the key.
    EXPECT_EQ(Utils::FormatLanguage("Broken", 1), "{0}/{1}");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Broken"), 1u);
    EXPECT_EQ(Utils::FormatLanguage("Missing.Key"), "Missing.Key");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "Translation for key [Missing.Key] not found in English."), 1u);
}

TEST(ClockTest, TimestampFloorsAndCalendar) {
    EXPECT_EQ(Utils::GetMinuteStartTimestamp(1'700'000'059), 1'700'000'040);
    EXPECT_EQ(Utils::GetHourStartTimestamp(3599), 0);
    // Rounds down, not towards zero: plain integer division would turn -1 into 0.
    EXPECT_EQ(Utils::GetMinuteStartTimestamp(-1), -60);

    auto date = [](int y, int m, int d) {
        LocalDateTime t;
        t.year = y;
        t.month = m;
        t.day = d;
        t.hour = 12;
        return LocalDateTime::FromUnix(t.ToUnix());
    };
    // Monday and Wednesday of one calendar week, yet not the same: the change of year separates
    // them.
    EXPECT_FALSE(Utils::IsAtSameWeek(date(2024, 12, 30), date(2025, 1, 1)));
    EXPECT_TRUE(Utils::IsAtSameWeek(date(2025, 1, 6), date(2025, 1, 12)));
    // A Sunday and the Monday after it, so weeks begin on Monday.
    EXPECT_FALSE(Utils::IsAtSameWeek(date(2025, 1, 5), date(2025, 1, 6)));
    EXPECT_FALSE(Utils::IsAtSameMonth(date(2025, 1, 31), date(2025, 2, 1)));
    EXPECT_FALSE(Utils::IsAtSameMonth(date(2024, 3, 1), date(2025, 3, 1)));

    // Past 2038 the clock still counts in 64 bits; the 32-bit form is cut only at the end.
    Utils::SetClockForTests([] { return int64_t{3'000'000'000} * 1000 + 250; });
    EXPECT_EQ(Utils::GetTime64(), 3'000'000'000);
    EXPECT_EQ(Utils::GetTimeNow().millisecond, 250);
    const int64_t zero = Utils::GetZeroTime64();
    EXPECT_LE(zero, 3'000'000'000);
    // 90,000 seconds are 25 hours, since a local day can be an hour longer when the clocks change.
    EXPECT_GT(zero, 3'000'000'000 - 90'000);
    Utils::SetClockForTests(nullptr);
}

}  // namespace
