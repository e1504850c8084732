#include "core/memory.h"

#include <cstdlib>

namespace zorel {

void* allocate(std::size_t bytes) noexcept
{
    Global_Lock const lock;
    return std::malloc(bytes ? bytes : 1);
}

void deallocate(void const* memory) noexcept
{
    if (!memory)
        return;
    Global_Lock const lock;
    std::free(const_cast<void*>(memory));
}

} // namespace zorel
