#pragma once

#include <zorel/core/global.h>

#include <chrono>
#include <future>
#include <mutex>

// Whether `work` finishes while another thread holds the global lock. As the library allocates and counts references
// only under that lock, it then did neither.
template <class Work> bool needs_no_global_lock(Work work)
{
    std::future<void> done;
    std::scoped_lock const held(ZOREL);
    done = std::async(std::launch::async, work);
    return done.wait_for(std::chrono::seconds(60)) == std::future_status::ready;
}

inline bool another_thread_can_lock()
{
    return std::async(std::launch::async,
                      [] { return std::unique_lock(ZOREL.global_lock, std::try_to_lock).owns_lock(); })
        .get();
}
