// The background file writer: jobs that write and flush files run one at a time on a thread of
// their own, in the order they were posted, so the save tick's disk waits leave the frame.
#pragma once

#include <cstdint>
#include <functional>

namespace engine {

class FileWriter {
public:
    using Ticket = std::uint64_t;

    // Queues `job` after every job posted before it. A job touches files only: no store, no
    // log (its outcome is for whoever waits for it). An escaping exception is logged; the job
    // still counts as done.
    static Ticket Post(std::function<void()> job);
    // Returns once the ticket's job, and so every job before it, has run.
    static void Wait(Ticket ticket);
    // Returns once every job posted before this call has run. The reads, deletes and whole
    // writes of engine::Files call it first, so a file handed to a job is never read stale.
    static void Drain();
    static bool OnWriterThread();
    // Threads inside Wait or Drain now (tests: a held writer lets go once someone waits).
    static int Waiting();
};

}  // namespace engine
