// Shared libraries: finding them, looking into their files, and loading them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace zorel::platform {

// Changes whenever the file at a path is written to or replaced. All zero when there is no file.
struct File_Stamp {
    bool operator==(File_Stamp const&) const = default;

    std::uint64_t device, number;
    std::int64_t size, changed_seconds, changed_nanoseconds;
};

File_Stamp file_stamp(char const* full_path);

// Finds a file in a list of folders, or with a null list in the usual places for libraries. Writes its full path,
// which is the same text by whichever route the file was found. False when there is none, or the path does not fit.
bool find_on_path(char const* file_name, char const* search_path, std::span<char> full_path);

// Fills `contents` from the start of a note in a module's file, running none of the module's code.
// False when the note is missing or too short, or the file is damaged.
bool read_module_note(char const* full_path, std::string_view owner, std::uint32_t type, std::span<std::byte> contents);

// Loads the file that had this stamp. Null on failure, and when the file has changed since.
void* load_module(char const* full_path, File_Stamp const& stamp);
// Null unless the module itself exports the routine.
void* find_routine(void* module, char const* name);
void free_module(void* module);

} // namespace zorel::platform
