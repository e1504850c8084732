#include <zorel/core/directory.h>

#include <zorel/core/object.h>

#include "core/memory.h"
#include "platform/files.h"

#include <cstring>
#include <string_view>
#include <utility>

using namespace zorel;

namespace {

// Names are UTF-8, of which only the ASCII letters can be folded byte by byte.
char lower_case(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

char const* skip_character(char const* text)
{
    do
        ++text;
    while ((*text & 0xC0) == 0x80);
    return text;
}

// After a mismatch it is enough to let the latest star take one more character, so no pattern is slow.
bool matches(char const* name, char const* pattern)
{
    char const* after_star = nullptr;
    char const* star_reach = nullptr;
    while (*name) {
        if (*pattern == '*') {
            after_star = ++pattern;
            star_reach = name;
        } else if (*pattern == '?') {
            ++pattern;
            name = skip_character(name);
        } else if (lower_case(*pattern) == lower_case(*name)) {
            ++pattern;
            ++name;
        } else if (after_star) {
            pattern = after_star;
            name = star_reach = skip_character(star_reach);
        } else {
            return false;
        }
    }
    return pattern[std::strspn(pattern, "*")] == '\0';
}

// What a search handle points to.
class Search : public ZO_Object {
public:
    Search(char const* folder, char const* pattern)
        : folder_(folder), pattern_(std::string_view(pattern) == "*.*" ? "*" : pattern)
    {}

    // Null when memory has run out. The part of the path after its last '/' is the pattern.
    static Search* start(ZO_String const& path)
    {
        std::size_t const pattern_start = path.view().rfind('/') + 1;
        Scratch<char, 256> folder(pattern_start + 1);
        if (pattern_start == 0 || !folder)
            return nullptr;
        folder[path.view().copy(folder.data(), pattern_start)] = '\0';
        return new Search(folder.data(), path.text() + pattern_start);
    }

    char const* next_match()
    {
        if (pattern_.length() > 0)
            while (char const* const name = folder_.next_file())
                if (matches(name, pattern_.text()))
                    return name;
        return nullptr;
    }

private:
    platform::Folder folder_;
    ZO_String pattern_;
};

} // namespace

ZO_Directory::~ZO_Directory()
{
    deallocate(find_buffer_);
}

char* ZO_Directory::first_file(void*& search, char const* pattern)
{
    search = Search::start(pathname_ + "/" + pattern);
    char* const name = fetch_name(search);
    if (!name)
        end_file_search(search);
    return name;
}

char* ZO_Directory::next_file(void*& search)
{
    // Until a search has found a file here, the handle can be anything.
    return find_buffer_ ? fetch_name(search) : nullptr;
}

char* ZO_Directory::fetch_name(void* search)
{
    char const* const name = search ? static_cast<Search*>(search)->next_match() : nullptr;
    if (!name)
        return nullptr;
    deallocate(std::exchange(find_buffer_, duplicate_array(name, std::strlen(name) + 1)));
    return find_buffer_;
}

void ZO_Directory::end_file_search(void*& search)
{
    delete static_cast<Search*>(std::exchange(search, nullptr));
}
