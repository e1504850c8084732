#pragma once

#include <zorel/core/export.h>

#include <mutex>

class ZO_Module_List;

// The state that the whole library shares. Its one instance, ZOREL, is built first at load and destroyed last.
class ZOREL_API Zorel_Global {
public:
    static constexpr int stipple_pattern_count = 65;
    static constexpr int dash_pattern_count = 20;
    static constexpr int fill_pattern_count = 77;

    Zorel_Global();
    ~Zorel_Global();

    // Enter and leave global_lock, so std::scoped_lock(ZOREL) works.
    void lock() { global_lock.lock(); }
    void unlock() { global_lock.unlock(); }

    // The next change stamp: 1, 2, 3 and so on, and 1 again after the largest int.
    int next_id();

    // The 8 x 8 bitmap of a face pattern code from 0 to 76.
    unsigned char const* fill_pattern(int code) const { return fill_patterns[code]; }

    // Held around every allocation and release of library memory, and every change of a reference count.
    std::recursive_mutex global_lock;
    // Guards last_id alone; no other lock is taken while it is held.
    std::mutex id_lock;
    int last_id = 0;

    // In an 8 x 8 bitmap, byte r is row r and bit c is column c. Stipple k has 64 - k bits set.
    unsigned char stipple_patterns[stipple_pattern_count][8] = {};
    // By line pattern code. A record is {period, count, count lengths that are on and off in turn, -1}.
    short const* const* dash_patterns = nullptr;
    // By face pattern code: the stipples, then the hatch bitmaps.
    unsigned char const* const* fill_patterns = nullptr;

    // The modules that ZR_Load_Dynamic_Routine holds; null while there are none.
    ZO_Module_List* loaded_modules = nullptr;

private:
    void build_stipple_patterns();
    void install_dash_patterns();
    void install_fill_patterns();
};

extern ZOREL_API Zorel_Global ZOREL;
