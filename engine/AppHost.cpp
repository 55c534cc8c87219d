/*
 * Starts a program from its command line and takes it down again. The constructor parses the
 * options, checks the paths it will write to, applies the process-wide settings and only then
 * builds the application with its UI and graphics systems. If a step fails, it sets exitCode_ and
 * returns with app_ still null, which the destructor and Settle test for. Click drives frames
 * until a named element can be tapped, and Settle lets background work end before the systems go.
 */
#include "engine/AppHost.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/Audio.h"
#include "engine/Files.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/InputFiles.h"
#include "engine/MainThread.h"
#include "engine/Random.h"
#include "engine/Screen.h"
#include "engine/SystemRandom.h"
#include "engine/SystemServices.h"
#include "engine/TaskTimers.h"
#include "engine/ThreadPool.h"
#include "engine/WallClock.h"
#include "engine/ui/UISystem.h"
#include "engine/ui/UITest.h"

namespace engine {

namespace {

// The text up to `separator` read whole as T; advances past the separator.
template <typename T>
bool ReadPart(std::string_view& text, char separator, T& out) {
    // A separator of 0 means the last part, which takes all the remaining text. For "640x480" the
    // call with 'x' reads 640 and leaves "480", and the call with 0 reads that. text moves on only
    // on success, but out may be written even when the result is false.
    const auto end = separator ? text.find(separator) : std::string_view::npos;
    const std::string_view part = text.substr(0, end);
    if (part.empty()) return false;
    if constexpr (std::is_floating_point_v<T>) {
        // strtod needs a terminated string, which a view does not promise. It also accepts words
        // such as "inf" and "nan", hence the isfinite test.
        const std::string copy(part);
        char* stop = nullptr;
        out = static_cast<T>(std::strtod(copy.c_str(), &stop));
        if (stop != copy.c_str() + copy.size() || !std::isfinite(out)) return false;
    } else {
        auto [stop, ec] = std::from_chars(part.data(), part.data() + part.size(), out);
        // The number must fill the whole part, so "600x2" is no height, and a value too large for
        // T fails as well. A minus sign is accepted for signed types; callers check the range.
        if (ec != std::errc() || stop != part.data() + part.size()) return false;
    }
    if (separator && end == std::string_view::npos) return false;
    text = separator ? text.substr(end + 1) : std::string_view();
    return true;
}

void AddDisplayOptions(OptionParser& p, GraphicsOptions& graphics, bool& dumpUi, std::string& click) {
    // The parser gets the addresses of the targets, so they must outlive the parse; the
    // constructor passes members.
    p.AddText("--screenshot", "FILE", "write the last frame drawn to FILE as PNG", &graphics.screenshotPath)
        .Default("none");
    p.AddValue("--size", "WxH", "window or frame size in pixels, each from 16 to 8192", [&](std::string_view v) {
         int w = 0, h = 0;
         if (!ReadPart(v, 'x', w) || !ReadPart(v, 0, h) || w < 16 || h < 16 || w > 8192 || h > 8192)
             return std::string("expects WxH, each from 16 to 8192");
         // Set only once both numbers have passed, so a rejected value leaves the size as it was.
         // An empty string returned means accepted, any other is the message to show.
         graphics.width = w;
         graphics.height = h;
         return std::string();
     }).Default(std::to_string(graphics.width) + "x" + std::to_string(graphics.height));
    p.AddValue("--tap", "FRAME:X,Y", "tap the screen point X,Y (pixels from the bottom left) at FRAME; repeatable",
               [](std::string_view v) {
                   int64_t frame = 0;
                   float x = 0, y = 0;
                   if (!ReadPart(v, ':', frame) || !ReadPart(v, ',', x) || !ReadPart(v, 0, y) || frame < 0)
                       return std::string("expects FRAME:X,Y");
                   // Scheduled during parsing, before the application exists. x and y are captured
                   // by value because the locals are gone when the frame comes.
                   InputDriver::Schedule(frame, [x, y] { InputDriver::Tap({x, y}); });
                   return std::string();
               })
        .Default("none");
    p.AddValue("--safe-area", "TOP,BOTTOM", "inset the safe area by TOP and BOTTOM pixels", [](std::string_view v) {
         float top = 0, bottom = 0;
         if (!ReadPart(v, ',', top) || !ReadPart(v, 0, bottom) || top < 0 || bottom < 0)
             return std::string("expects TOP,BOTTOM, two numbers of 0 or more");
         Screen::SetSafeAreaInsets(top, bottom);
         return std::string();
     }).Default("0,0");
    p.AddFlag("--dump-ui", "print the visible UI tree of the last frame", &dumpUi);
    p.AddText("--click", "PATH",
              "tap the UI element at this path once it is shown (waits at most 3600 frames or --frames)", &click)
        .Default("none");
}

}  // namespace

AppHost::AppHost(AppHostSetup setup, int argc, const char* const* argv) {
    Product::Set(setup.product);
    program_ = setup.program.empty() ? Product::Get().id : setup.program;
    OptionParser parser(program_, setup.description);
    AddLaunchOptions(parser, options_);
    AddDisplayOptions(parser, graphics_, dumpUi_, click_);
    if (setup.addOptions) setup.addOptions(parser);
    if (!setup.version.empty())
        parser.SetVersion((setup.program.empty() ? setup.product.name : setup.program) + " " + setup.version);
    if ((exitCode_ = parser.ParseOrExit(argc, argv))) return;
    if (setup.completeOptions) {
        // Runs after parsing, so it sees the values the user gave. A refusal here ends with code
        // 2, an unwritable path below with 1.
        if (const std::string error = setup.completeOptions(options_); !error.empty()) {
            std::fprintf(stderr, "%s: %s\n", program_.c_str(), error.c_str());
            exitCode_ = 2;
            return;
        }
    }

    // Must come before the path is read back, or the check would test the default folder.
    if (!options_.dataDir.empty()) Files::SetPersistentDataPath(options_.dataDir);
    const std::string dataDir = Files::persistentDataPath();
    if (std::string why; !Files::CheckWritableDirectory(dataDir, &why)) {
        std::fprintf(stderr, "%s: the data folder %s cannot be written (%s); choose another with --data-dir\n",
                     program_.c_str(), dataDir.c_str(), why.c_str());
        exitCode_ = 1;
        return;
    }
    // Tested now, although the picture is written much later, so that a bad path is reported
    // before any frame has run.
    if (std::string why;
        !graphics_.screenshotPath.empty() && !InputFiles::CanWriteFile(graphics_.screenshotPath, why)) {
        std::fprintf(stderr, "%s: --screenshot: %s cannot be written: %s\n", program_.c_str(),
                     graphics_.screenshotPath.c_str(), why.c_str());
        exitCode_ = 1;
        return;
    }
    // These settings reach the whole process and are made before app_ is built, so whatever its
    // construction starts already finds the fixed clock, the pool size and the seeds.
    if (options_.clock) WallClock::Fix(*options_.clock * 1000);
    if (options_.threads > 0) ThreadPool::SetSharedSize(static_cast<std::size_t>(options_.threads));
    if (options_.seed) {
        // Two separate generators, both seeded; leaving one out would make runs with the same seed
        // differ wherever it is used.
        Random::InitState(static_cast<int>(*options_.seed));
        SystemRandom::SetDefaultSeed(static_cast<int>(*options_.seed));
    }
    if (!setup.version.empty()) SystemInfo::SetVersion(setup.version);
    if (!options_.lang.empty()) SystemInfo::SetLanguageOverride(options_.lang);
    // The graphics system is given only graphics_, so the launch option has to be copied over
    // before it is created.
    graphics_.headless = options_.headless;
    if (setup.audio && !options_.headless) Audio::StartDevice();

    app_ = std::make_unique<Application>(options_);
    // The UI lays out before the frame is drawn and draws over the cameras.
    ui_ = std::make_unique<UISystem>(nullptr, true);
    app_->AddSystem(ui_.get());
    display_ = std::make_unique<GraphicsSystem>(graphics_);
    app_->AddSystem(display_.get());
    // The callback captures nothing and calls a static function, so it does not depend on ui_. The
    // id is kept for the destructor to remove it.
    overlay_ = GraphicsSystem::AddOverlay(100, [](Renderer& r) { UISystem::DrawCanvases(r); });
}

AppHost::~AppHost() {
    if (!app_) return;
    // Comes first, while the systems still exist, because tasks that finish now may use them. The
    // systems are then taken out of app_ before they are deleted, as it was given plain pointers
    // to them.
    Settle();
    GraphicsSystem::RemoveOverlay(overlay_);
    app_->RemoveSystem(display_.get());
    app_->RemoveSystem(ui_.get());
    display_.reset();
    ui_.reset();
}

bool AppHost::Click() {
    // Nothing asked for counts as success. Beyond this point app_ must exist.
    if (click_.empty()) return true;
    if (app_->framesRun() == 0) app_->Step();
    // A screen still on its way (the game's hub opens after its loading screen) is waited for,
    // as a scenario's wait-for does: at most a minute of frames, and no more than --frames.
    constexpr int64_t kWaitFrames = 3600;
    // The limit is on the frames run in total, not since this call: with --frames 100 the wait
    // ends at frame 100, and a negative count leaves the full 3600.
    const int64_t limit = options_.frames >= 0 ? std::min(kWaitFrames, options_.frames) : kWaitFrames;
    auto shown = [this] {
        // Looked up afresh for each frame, since the element may be created, or replaced, while
        // the screens change.
        GameObject* go = UITest::Find(click_);
        return go && go->activeInHierarchy();
    };
    while (app_->framesRun() < limit && !shown()) app_->Step();
    if (!UITest::Find(click_)) {
        std::fprintf(stderr, "%s: --click: %s names no UI element\n", program_.c_str(), click_.c_str());
        return false;
    }
    if (!UITest::Click(click_)) {
        std::fprintf(stderr, "%s: --click: %s is covered by another element\n", program_.c_str(), click_.c_str());
        return false;
    }
    return true;
}

void AppHost::Settle() {
    if (!app_) return;
    // Requests still in flight finish (or fail) and waits such as a sign-in retry end
    // cancelled, so every task has run to its end before the process tears down. A failed
    // request may start a new wait, hence the loop; bounded for a hung network.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    do {
        TaskTimers::CancelAll();
        MainThread::Settle(500);
    } while ((TaskTimers::PendingCount() > 0 || !ThreadPool::AllIdle()) && std::chrono::steady_clock::now() < giveUp);
}

}  // namespace engine
