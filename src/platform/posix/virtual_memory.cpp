#include "platform/virtual_memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <memory>

namespace zorel::platform {
namespace {

// Some processors have pages of more than 4 KB.
std::size_t system_page_size()
{
    return static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace

bool reserve(void* address, std::size_t bytes)
{
    void* const mapped = mmap(address, bytes, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED_NOREPLACE, -1, 0);
    // An old kernel takes the address for a hint.
    if (mapped != address && mapped != MAP_FAILED)
        munmap(mapped, bytes);
    return mapped == address;
}

bool commit(void* address, std::size_t bytes)
{
    std::size_t const lead = reinterpret_cast<std::uintptr_t>(address) % system_page_size();
    return mprotect(static_cast<char*>(address) - lead, lead + bytes, PROT_READ | PROT_WRITE) == 0;
}

void decommit(void* address, std::size_t bytes)
{
    // The rest of a larger page may be in use.
    if ((reinterpret_cast<std::uintptr_t>(address) | bytes) % system_page_size() != 0)
        return;
    madvise(address, bytes, MADV_DONTNEED);
    mprotect(address, bytes, PROT_NONE);
}

void release(void* address, std::size_t bytes)
{
    munmap(address, bytes);
}

void prefer_huge_pages(void* address, std::size_t bytes)
{
    std::size_t const page = system_page_size();
    if (std::align(page, page, address, bytes))
        madvise(address, bytes - bytes % page, MADV_HUGEPAGE);
}

} // namespace zorel::platform
