/*
 * Opens, closes, reads and writes a file through the platform layer. The handle links the calls:
 * open replaces it, close resets it, and transfers fail while it is invalid.
 */
#include <zorel/core/file.h>

#include "platform/files.h"

#include <utility>

using namespace zorel;

static_assert(ZO_File::invalid_handle == platform::no_file);

namespace {

int open_in_mode(char const* path, int mode)
{
    switch (mode) {
    case ZO_File::Create_New: return platform::open_exclusive(path, platform::Creation::New_Only);
    case ZO_File::Create_Always: return platform::open_exclusive(path, platform::Creation::Replace);
    case ZO_File::Open_Existing: return platform::open_exclusive(path, platform::Creation::Existing_Only);
    default: return platform::no_file;
    }
}

// The system may move fewer bytes than it is asked to.
template <class Byte, class Move> bool move_all(Move move_some, int file, Byte* bytes, std::size_t count)
{
    // A request for 100 bytes may go as 60 and then 40. A step of 0 fails the whole request,
    // though earlier bytes have moved; a count of 0 succeeds.
    for (std::size_t done = 0; done < count;) {
        std::size_t const moved = move_some(file, bytes + done, count - done);
        if (moved == 0)
            return false;
        done += moved;
    }
    return true;
}

} // namespace

int ZO_File::open(int mode)
{
    // Without a path name the result is 0 and an open file stays open; a failed opening gives
    // invalid_handle.
    if (!pathname_)
        return 0;
    close();
    handle_ = open_in_mode(pathname_, mode);
    return handle_;
}

int ZO_File::close()
{
    return handle_ != invalid_handle && platform::close_file(std::exchange(handle_, invalid_handle));
}

int ZO_File::read(void* buffer, unsigned long count)
{
    return handle_ != invalid_handle && move_all(platform::read_some, handle_, static_cast<char*>(buffer), count);
}

int ZO_File::write(void const* buffer, unsigned long count)
{
    return handle_ != invalid_handle &&
           move_all(platform::write_some, handle_, static_cast<char const*>(buffer), count);
}
