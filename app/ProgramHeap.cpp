#include "app/ProgramHeap.h"

#include <cstdint>
#include <cstdlib>

#include <malloc.h>
#include <sys/mman.h>

namespace {

constexpr size_t kMegabyte = size_t(1) << 20;
// Blocks below this size come from the heap and are used again once freed, instead of being
// mapped for each use and unmapped after it (the largest the library allows).
constexpr int kLargestHeapBlock = 32 << 20;
// Freed memory at the top of the heap is given back to the system only beyond this.
constexpr int kKeptFreeMemory = 256 << 20;
// The part of the heap made ready for large pages: a model of ten thousand elements opens
// within it.
constexpr size_t kLargePageHeap = 30 * kMegabyte;
constexpr uintptr_t kLargePage = 2 * kMegabyte;

} // namespace

void PrepareProgramHeap()
{
    mallopt(M_MMAP_THRESHOLD, kLargestHeapBlock);
    mallopt(M_TRIM_THRESHOLD, kKeptFreeMemory);
    // The heap grows by the block and keeps it free, marked for large pages: the pages come when
    // they are first used, two megabytes at a time. A system without large pages refuses the
    // mark, and the heap is used as it is.
    void* block = std::malloc(kLargePageHeap);
    if (!block)
        return;
    const uintptr_t start = ((uintptr_t)block + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t end = ((uintptr_t)block + kLargePageHeap) & ~(kLargePage - 1);
    if (end > start)
        madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
    std::free(block);
}
