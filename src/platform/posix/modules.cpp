#include "platform/modules.h"

#include "platform/posix/elf_note.h"

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

namespace zorel::platform {
namespace {

using Path = char[PATH_MAX];

// Writes the one true path of a regular file.
bool resolve(char const* path, Path& resolved)
{
    struct stat status;
    return realpath(path, resolved) && stat(resolved, &status) == 0 && S_ISREG(status.st_mode);
}

// An empty entry does not stand for the working folder: a stray separator must not bring in a stranger's code.
bool find_in_folder(char const* file_name, std::string_view folder, Path& found)
{
    Path joined;
    if (folder.empty() || folder.size() + 1 + std::strlen(file_name) >= sizeof joined)
        return false;
    std::snprintf(joined, sizeof joined, "%.*s/%s", static_cast<int>(folder.size()), folder.data(), file_name);
    return resolve(joined, found);
}

bool find_in_folders(char const* file_name, std::string_view folders, Path& found)
{
    while (!folders.empty()) {
        std::string_view const folder = folders.substr(0, folders.find_first_of(":;"));
        if (find_in_folder(file_name, folder, found))
            return true;
        folders.remove_prefix(std::min(folder.size() + 1, folders.size()));
    }
    return false;
}

bool find_beside_program(char const* file_name, Path& found)
{
    Path program;
    if (!resolve("/proc/self/exe", program))
        return false;
    std::string_view const path = program;
    return find_in_folder(file_name, path.substr(0, path.rfind('/') + 1), found);
}

bool find_file(char const* file_name, char const* search_path, Path& found)
{
    if (file_name[0] == '/')
        return resolve(file_name, found);
    if (search_path)
        return find_in_folders(file_name, search_path, found);
    // A program that runs with borrowed privileges does not get to see this variable.
    char const* const library_path = secure_getenv("LD_LIBRARY_PATH");
    return find_beside_program(file_name, found) || (library_path && find_in_folders(file_name, library_path, found));
}

// The bytes of a file, or none when it cannot be read.
class Mapped_File {
public:
    explicit Mapped_File(char const* path)
    {
        int const file = open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (file < 0)
            return;
        if (struct stat status; fstat(file, &status) == 0) {
            auto const size = static_cast<std::size_t>(status.st_size);
            if (void* const start = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, file, 0); start != MAP_FAILED)
                bytes_ = {static_cast<std::byte*>(start), size};
        }
        close(file);
    }
    Mapped_File(Mapped_File const&) = delete;
    Mapped_File& operator=(Mapped_File const&) = delete;
    ~Mapped_File()
    {
        if (!bytes_.empty())
            munmap(bytes_.data(), bytes_.size());
    }

    std::span<std::byte const> bytes() const { return bytes_; }

private:
    std::span<std::byte> bytes_;
};

// dlopen replaces these words in a path, and would then load another file than the one that was named.
bool has_substitution(char const* path)
{
    return std::ranges::any_of(std::initializer_list<char const*>{"$ORIGIN", "$LIB", "$PLATFORM", "${"},
                               [=](char const* word) { return std::strstr(path, word) != nullptr; });
}

bool lies_in_module(void const* address, void* module)
{
    void* wanted = nullptr;
    void* holder = nullptr;
    Dl_info symbol;
    return dlinfo(module, RTLD_DI_LINKMAP, &wanted) == 0 && dladdr1(address, &symbol, &holder, RTLD_DL_LINKMAP) != 0 &&
           holder == wanted;
}

} // namespace

File_Stamp file_stamp(char const* full_path)
{
    struct stat status;
    if (stat(full_path, &status) != 0)
        return {};
    return {status.st_dev, status.st_ino, status.st_size, status.st_ctim.tv_sec, status.st_ctim.tv_nsec};
}

bool find_on_path(char const* file_name, char const* search_path, std::span<char> full_path)
{
    Path found;
    if (!find_file(file_name, search_path, found) || std::strlen(found) >= full_path.size())
        return false;
    std::copy_n(found, std::strlen(found) + 1, full_path.begin());
    return true;
}

bool read_module_note(char const* full_path, std::string_view owner, std::uint32_t type, std::span<std::byte> contents)
{
    Mapped_File const file(full_path);
    std::span<std::byte const> const note = find_elf_note(file.bytes(), owner, type);
    if (note.size() < contents.size())
        return false;
    std::ranges::copy(note.first(contents.size()), contents.begin());
    return true;
}

// Loading through an open descriptor would pin the file, but the module would lose its own path, and with it the
// libraries that it keeps in its folder. So the stamp is compared on both sides of the load instead.
void* load_module(char const* full_path, File_Stamp const& stamp)
{
    if (has_substitution(full_path) || file_stamp(full_path) != stamp)
        return nullptr;
    void* const module = dlopen(full_path, RTLD_NOW | RTLD_LOCAL);
    if (module && file_stamp(full_path) != stamp) {
        free_module(module);
        return nullptr;
    }
    return module;
}

void* find_routine(void* module, char const* name)
{
    // dlsym also looks through the libraries that the module depends on.
    void* const routine = dlsym(module, name);
    return routine && lies_in_module(routine, module) ? routine : nullptr;
}

void free_module(void* module)
{
    dlclose(module);
}

} // namespace zorel::platform
