#pragma once

#include <zorel/core/export.h>
#include <zorel/core/string.h>

// Lists the files of one folder.
//
//     void* search;
//     for (char* name = fonts.first_file(search, "*.ttf"); name; name = fonts.next_file(search))
//         ...
//     fonts.end_file_search(search);
class ZOREL_API ZO_Directory {
public:
    ZO_Directory() = default;
    explicit ZO_Directory(char const* path) : pathname_(path) {}
    // The copy has the same path, and has started no search.
    ZO_Directory(ZO_Directory const& other) : pathname_(other.pathname_) {}
    ZO_Directory& operator=(ZO_Directory const&) = delete;
    ~ZO_Directory();

    // The path is copied. It is null until one is given.
    void set_pathname(char const* path) { pathname_.copy(path); }
    char const* pathname() const { return pathname_.text(); }

    // Starts a search and returns the name of the first file that matches, in the system's order; folders are passed
    // over. In the pattern, '*' is any run of characters, '?' is any one, "*.*" is every name, and case is ignored.
    // A name is valid until the next call on this directory. Without a match, the result and `search` are null.
    char* first_file(void*& search, char const* pattern);
    // The next name, or null when there are no more.
    char* next_file(void*& search);
    // Every search that found a file must be ended. Makes `search` null, and accepts a null one.
    void end_file_search(void*& search);

private:
    char* fetch_name(void* search);

    char* find_buffer_ = nullptr;
    ZO_String pathname_;
};
