#include "db/ObjectArena.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

// Under the address sanitizer blocks come from the heap, so that the leak
// checker sees the pointers in the objects, and freed objects are poisoned,
// so that a use after free is still caught.
#if defined(__SANITIZE_ADDRESS__)
#define VX_ARENA_ON_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define VX_ARENA_ON_HEAP 1
#endif
#endif
#ifdef VX_ARENA_ON_HEAP
#include <sanitizer/asan_interface.h>
#else
#define ASAN_POISON_MEMORY_REGION(p, n) ((void)(p), (void)(n))
#define ASAN_UNPOISON_MEMORY_REGION(p, n) ((void)(p), (void)(n))
#endif

namespace vx::sdk {

namespace {

constexpr std::size_t kBlock = 2 << 20;  // a huge page
// Every allocation starts with its arena (null: the heap), which keeps the
// object after it aligned as the heap would.
constexpr std::size_t kHeader = alignof(std::max_align_t);
// Larger objects (none so far) come from the heap.
constexpr std::size_t kLargest = 64 << 10;

thread_local ObjectArena* t_arena = nullptr;

std::size_t rounded(std::size_t size) { return (size + kHeader - 1) / kHeader * kHeader; }

}  // namespace

ObjectArena::Scope::Scope(ObjectArena* arena) : m_previous(t_arena) { t_arena = arena; }

ObjectArena::Scope::~Scope() { t_arena = m_previous; }

ObjectArena::~ObjectArena() {
  for (const Block& block : m_blocks) {
#ifdef VX_ARENA_ON_HEAP
    ASAN_UNPOISON_MEMORY_REGION(block.start, block.size);
    std::free(block.start);
#else
    ::munmap(block.start, block.size);
#endif
  }
}

void* ObjectArena::take(std::size_t bytes) {
  if (static_cast<std::size_t>(m_end - m_next) < bytes) {
    char* start;
#ifdef VX_ARENA_ON_HEAP
    start = static_cast<char*>(std::aligned_alloc(kBlock, kBlock));
    if (!start) throw std::bad_alloc();
    ASAN_POISON_MEMORY_REGION(start, kBlock);
#else
    // Twice the size, to cut an aligned block out of it.
    void* mapping = ::mmap(nullptr, 2 * kBlock, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED) throw std::bad_alloc();
    char* raw = static_cast<char*>(mapping);
    start = reinterpret_cast<char*>((reinterpret_cast<std::uintptr_t>(raw) + kBlock - 1) / kBlock * kBlock);
    if (start > raw) ::munmap(raw, static_cast<std::size_t>(start - raw));
    if (start + kBlock < raw + 2 * kBlock)
      ::munmap(start + kBlock, static_cast<std::size_t>(raw + 2 * kBlock - (start + kBlock)));
    ::madvise(start, kBlock, MADV_HUGEPAGE);
#endif
    m_blocks.push_back({start, kBlock});
    m_next = start;
    m_end = start + kBlock;
  }
  void* p = m_next;
  m_next += bytes;
  ASAN_UNPOISON_MEMORY_REGION(p, bytes);
  return p;
}

void ObjectArena::drop() noexcept {
  if (m_holders.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
}

void* ObjectArena::allocate(std::size_t size) {
  ObjectArena* arena = t_arena;
  std::size_t bytes = kHeader + rounded(size);
  void* p;
  if (arena && bytes <= kLargest) {
    p = arena->take(bytes);
    arena->m_holders.fetch_add(1, std::memory_order_relaxed);
  } else {
    arena = nullptr;
    p = ::operator new(bytes);
  }
  *static_cast<ObjectArena**>(p) = arena;
  return static_cast<char*>(p) + kHeader;
}

void ObjectArena::free(void* object, std::size_t size) noexcept {
  if (!object) return;
  char* p = static_cast<char*>(object) - kHeader;
  ObjectArena* arena = *reinterpret_cast<ObjectArena**>(p);
  if (!arena) {
    ::operator delete(p);
    return;
  }
  ASAN_POISON_MEMORY_REGION(p, kHeader + rounded(size));
  arena->drop();
}

}  // namespace vx::sdk
