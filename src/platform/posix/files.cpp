/*
 * Implements exclusive files and folder walks with POSIX calls. Opening moves the descriptor clear
 * of the standard streams, locks the file, and only then empties it if it is to be replaced. Reads
 * and writes may move fewer bytes than asked, so a caller that needs them all has to loop.
 */
#include "platform/files.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace zorel::platform {
namespace {

// Repeats a system call for as long as signals interrupt it.
template <class Call> auto uninterrupted(Call call)
{
    auto result = call();
    while (result < 0 && errno == EINTR)
        result = call();
    return result;
}

// A program that has closed a standard stream would otherwise get its number, which may be 0, for the file.
int above_standard_streams(int file)
{
    if (file < 0 || file > STDERR_FILENO)
        return file;
    // The duplicate is 3 or higher and needs its own close-on-exec flag, which duplication does
    // not carry over. If this fails, the original is still closed and -1 is passed on.
    int const moved = fcntl(file, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
    close(file);
    return moved;
}

// A device or a pipe has nothing to cut off.
bool make_empty(int file)
{
    struct stat status;
    return fstat(file, &status) == 0 && (!S_ISREG(status.st_mode) || ftruncate(file, 0) == 0);
}

bool is_folder(DIR* parent, dirent const& entry)
{
    // Links and unknown types need a stat, which follows links: a link to a folder counts as a
    // folder, a dangling one does not.
    if (entry.d_type != DT_LNK && entry.d_type != DT_UNKNOWN)
        return entry.d_type == DT_DIR;
    struct stat status;
    return fstatat(dirfd(parent), entry.d_name, &status, 0) == 0 && S_ISDIR(status.st_mode);
}

} // namespace

int open_exclusive(char const* path, Creation creation)
{
    constexpr mode_t anyone_reads_and_writes = 0666;
    // O_TRUNC is left out on purpose: it would empty a file before the lock shows whether someone
    // else holds it.
    int const flags = O_RDWR | O_CLOEXEC | O_NOCTTY | (creation != Creation::Existing_Only ? O_CREAT : 0) |
                      (creation == Creation::New_Only ? O_EXCL : 0);
    int const file = above_standard_streams(uninterrupted([&] { return open(path, flags, anyone_reads_and_writes); }));
    if (file < 0)
        return no_file;
    if (flock(file, LOCK_EX | LOCK_NB) == 0 && (creation != Creation::Replace || make_empty(file)))
        return file;
    close(file);
    return no_file;
}

bool close_file(int file)
{
    // Not repeated after a signal: Linux has already released the number by then, and another
    // thread may have been given it.
    return close(file) == 0;
}

std::size_t read_some(int file, void* buffer, std::size_t count)
{
    ssize_t const moved = uninterrupted([&] { return read(file, buffer, count); });
    return moved > 0 ? static_cast<std::size_t>(moved) : 0;
}

std::size_t write_some(int file, void const* buffer, std::size_t count)
{
    ssize_t const moved = uninterrupted([&] { return write(file, buffer, count); });
    return moved > 0 ? static_cast<std::size_t>(moved) : 0;
}

Folder::Folder(char const* path) : handle_(opendir(path)) {}

Folder::~Folder()
{
    if (handle_)
        closedir(static_cast<DIR*>(handle_));
}

char const* Folder::next_file()
{
    auto* const folder = static_cast<DIR*>(handle_);
    if (!folder)
        return nullptr;
    while (dirent const* const entry = readdir(folder))
        if (!is_folder(folder, *entry))
            return entry->d_name;
    return nullptr;
}

} // namespace zorel::platform
