#pragma once

#include <zorel/core/export.h>

// One file, open for reading and writing and shared with no other ZO_File, in this process or another.
class ZOREL_API ZO_File {
public:
    enum Mode {
        Create_New,    // fails when the file exists
        Create_Always, // empties a file that exists
        Open_Existing  // fails when the file is missing
    };
    static constexpr int invalid_handle = -1;

    ZO_File() = default;
    ZO_File(ZO_File const&) = delete;
    ZO_File& operator=(ZO_File const&) = delete;
    ~ZO_File() { close(); }

    // The name is borrowed: the caller keeps it alive while the file is in use.
    void set_pathname(char const* name) { pathname_ = name; }
    char const* pathname() const { return pathname_; }

    // Closes whatever was open, and opens the named file in a Mode. Returns its handle, which is positive, or
    // invalid_handle. Without a name it does nothing and returns 0.
    int open(int mode);
    // Returns 1, or 0 on failure or when nothing was open.
    int close();

    // Each returns 1 when all `count` bytes were moved, and 0 when a failure or the end of the file came first.
    int read(void* buffer, unsigned long count);
    int write(void const* buffer, unsigned long count);

private:
    int handle_ = invalid_handle;
    char const* pathname_ = nullptr;
};
