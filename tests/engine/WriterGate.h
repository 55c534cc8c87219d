// Holds the background file writer on a job of its own until someone waits for the writer
// (or the gate goes), so a write queued behind it is still undone when a caller that does not
// wait looks at its file.
#pragma once

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "engine/FileWriter.h"

class WriterGate {
public:
    WriterGate() {
        engine::FileWriter::Post([this] {
            std::unique_lock lock(mutex_);
            opened_.wait(lock, [this] { return open_; });
        });
        opener_ = std::thread([this] {
            while (engine::FileWriter::Waiting() == 0 && !leaving_) std::this_thread::yield();
            std::lock_guard lock(mutex_);
            open_ = true;
            opened_.notify_all();
        });
    }
    ~WriterGate() {
        leaving_ = true;
        opener_.join();
        engine::FileWriter::Drain();
    }
    WriterGate(const WriterGate&) = delete;
    WriterGate& operator=(const WriterGate&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable opened_;
    bool open_ = false;
    std::atomic<bool> leaving_{false};
    std::thread opener_;
};
