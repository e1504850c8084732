// Usage: load_and_unload PLUG_IN
//
// Not being linked to the library, this program can see it go. The leak sanitizer watches the heap; the address space
// and the open files are watched here. With g++, one exported static variable of a template or an inline function
// (`nm -D` marks it with u) is enough to keep the library loaded for good.

#include <dlfcn.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

namespace {

constexpr int rounds = 20;
// A heap's region takes twice as much. The sanitizers' own books take a little with each round.
constexpr unsigned long long tolerated_bytes_per_round = 512 << 10;

struct Holdings {
    bool has_library = false;
    unsigned long long reserved_bytes = 0;
    std::ptrdiff_t open_files = 0;
};

Holdings holdings()
{
    Holdings held;
    held.open_files = std::distance(std::filesystem::directory_iterator("/proc/self/fd"), {});
    std::ifstream maps("/proc/self/maps");
    unsigned long long start = 0, end = 0;
    char dash = 0;
    for (std::string rest; maps >> std::hex >> start >> dash >> end && std::getline(maps, rest);) {
        held.has_library |= rest.find("libzorel") != std::string::npos;
        held.reserved_bytes += rest.ends_with("[heap]") ? 0 : end - start;
    }
    return held;
}

bool visit(char const* path)
{
    void* const plug_in = dlopen(path, RTLD_NOW);
    if (!plug_in)
        return false;
    reinterpret_cast<void (*)()>(dlsym(plug_in, "visit"))();
    return holdings().has_library && dlclose(plug_in) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    // The loader keeps some things from the first visit.
    if (argc != 2 || !visit(argv[1]))
        return 2;
    Holdings const before = holdings();
    for (int round = 0; round < rounds; ++round)
        if (!visit(argv[1]))
            return 2;

    Holdings const after = holdings();
    std::cout << "The library " << (after.has_library ? "stays" : "has gone")
              << ". Bytes of address space: " << before.reserved_bytes << ", then " << after.reserved_bytes
              << ". Open files: " << before.open_files << ", then " << after.open_files << ".\n";
    bool const has_grown = after.reserved_bytes > before.reserved_bytes + rounds * tolerated_bytes_per_round;
    return after.has_library || has_grown || after.open_files != before.open_files ? 1 : 0;
}
