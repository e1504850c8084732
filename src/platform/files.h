// Files and folders.
#pragma once

#include <cstddef>

namespace zorel::platform {

// An open file is a positive int.
constexpr int no_file = -1;

enum class Creation { New_Only, Replace, Existing_Only };

// Opens a file for reading and writing, shared with nobody. A file that someone else holds is left as it is.
int open_exclusive(char const* path, Creation creation);
bool close_file(int file);

// Each moves up to `count` bytes and says how many; 0 after a failure or at the end of the file.
std::size_t read_some(int file, void* buffer, std::size_t count);
std::size_t write_some(int file, void const* buffer, std::size_t count);

// Walks through the entries of a folder. One that cannot be opened has none.
class Folder {
public:
    explicit Folder(char const* path);
    Folder(Folder const&) = delete;
    Folder& operator=(Folder const&) = delete;
    ~Folder();

    // The name of the next entry that is not a folder, valid until the next call; null at the end.
    char const* next_file();

private:
    void* handle_;
};

} // namespace zorel::platform
