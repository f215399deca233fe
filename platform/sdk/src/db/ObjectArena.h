#pragma once
// The objects a database reads come one after another out of large blocks
// of its own, on huge pages where the system allows them, rather than from a
// heap allocation each: reading a large drawing then takes a page fault per
// 2 MB rather than per 4 KB. Objects stay reference-counted and may outlive
// their database; the blocks are freed at once when the database and the
// last of its objects outside have gone.
#include <atomic>
#include <cstddef>
#include <vector>

namespace vx::sdk {

class ObjectArena {
 public:
  // A new arena, held by its creator until disown().
  static ObjectArena* create() { return new ObjectArena; }
  // The creator is done with it: it goes with its last object.
  void disown() noexcept { drop(); }

  // Objects allocated on this thread while a Scope lives come from arena.
  class Scope {
   public:
    explicit Scope(ObjectArena* arena);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    ObjectArena* m_previous;
  };

  // From the arena of this thread's scope, else the heap.
  static void* allocate(std::size_t size);
  static void free(void* p, std::size_t size) noexcept;

 private:
  ObjectArena() = default;
  ~ObjectArena();
  void* take(std::size_t bytes);
  void drop() noexcept;

  struct Block {
    char* start;
    std::size_t size;
  };
  std::vector<Block> m_blocks;
  char* m_next = nullptr;
  char* m_end = nullptr;
  std::atomic<std::size_t> m_holders{1};  // the creator and every live object
};

}  // namespace vx::sdk
