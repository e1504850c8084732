// The C library's allocator.
#include "harness.h"

#include <cstdlib>

namespace {

Measurement heap()
{
    // Wrapped in lambdas because C++20 does not promise that a standard library function's address
    // can be taken.
    return measure_heap([](unsigned size) { return std::malloc(size); }, [](void* block) { std::free(block); });
}

} // namespace

int main(int argc, char** argv)
{
    return run_workloads("malloc", {{"heap", heap}}, argc, argv);
}
