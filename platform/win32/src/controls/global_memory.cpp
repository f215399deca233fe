// Global memory blocks.
#include "win32/controls/global_memory.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "win32/error.h"

namespace {

// Implements the Global* memory functions over a process-wide table of byte vectors. GlobalAlloc
// enters a block under a handle, which is the address itself for fixed blocks and a generated
// number for moveable ones, whose address comes from GlobalLock. A second table maps addresses
// back to handles and must be updated whenever a block's storage appears, moves or goes. Each
// exported function takes the one mutex for its table work; since it is not recursive, they must
// not call each other while holding it.
struct Block {
  std::vector<unsigned char> bytes;
  bool moveable = false;
  UINT locks = 0;
};

struct Blocks {
  std::mutex mutex;
  // Keyed by handle; fixed blocks by their address.
  std::unordered_map<HGLOBAL, std::unique_ptr<Block>> byHandle;
  std::unordered_map<const void*, HGLOBAL> byAddress;
  // Only goes up, so the handle of a freed moveable block is not given out again and later lookups
  // of it fail.
  ULONG_PTR nextHandle = 0x7F0000;
};

// Built on first use, so allocations made by other static initialisers find the table ready.
Blocks& All() {
  static Blocks blocks;
  return blocks;
}

// Null for an empty block, which therefore has no entry in byAddress.
void* Address(Block& block) { return block.bytes.empty() ? nullptr : block.bytes.data(); }

// The caller must hold the mutex, and may use the returned pointer only while it does, because
// another thread could free the block afterwards. An unknown handle sets the last error and gives
// null.
Block* FindLocked(Blocks& b, HGLOBAL handle) {
  auto it = b.byHandle.find(handle);
  if (it == b.byHandle.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second.get();
}

}  // namespace

HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes) {
  bool moveable = (flags & GMEM_MOVEABLE) != 0;
  // A zero-byte moveable block is allowed, as its handle does not depend on an address. A fixed
  // one would have no address to return.
  if (bytes == 0 && !moveable) {
    SetLastError(ERROR_NOT_ENOUGH_MEMORY);
    return nullptr;
  }
  auto block = std::make_unique<Block>();
  block->moveable = moveable;
  // Without GMEM_ZEROINIT the contents are unspecified; zero them anyway so
  // that nothing reads uninitialised memory.
  block->bytes.assign(bytes, 0);
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  HGLOBAL handle;
  if (moveable) {
    handle = reinterpret_cast<HGLOBAL>(b.nextHandle);
    b.nextHandle += 8;
  } else {
    handle = Address(*block);
  }
  // Moving the unique_ptr on the next line leaves the Block and its bytes in place, so this
  // address stays right.
  if (void* address = Address(*block)) b.byAddress[address] = handle;
  b.byHandle[handle] = std::move(block);
  return handle;
}

HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags) {
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  Block* block = FindLocked(b, memory);
  if (block == nullptr) return nullptr;
  // With GMEM_MODIFY the size is ignored and nothing changes.
  if (flags & GMEM_MODIFY) return memory;
  // A fixed block moves with its address, so it keeps its handle only when
  // nothing moves; a locked moveable block cannot move either.
  if (!block->moveable || block->locks > 0) {
    // Shrinking is allowed because a vector does not reallocate when resized to fewer bytes, so
    // addresses already handed out still point at the block.
    if (bytes > block->bytes.size()) {
      SetLastError(ERROR_NOT_ENOUGH_MEMORY);
      return nullptr;
    }
  }
  // The old address is removed before the resize, which may move the bytes and leave a stale
  // entry. Bytes added by growing are zero.
  if (void* address = Address(*block)) b.byAddress.erase(address);
  block->bytes.resize(bytes, 0);
  if (void* address = Address(*block)) b.byAddress[address] = memory;
  return memory;
}

LPVOID GlobalLock(HGLOBAL memory) {
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  Block* block = FindLocked(b, memory);
  if (block == nullptr) return nullptr;
  // Fixed blocks are not counted. The count stops at GMEM_LOCKCOUNT, so further locks succeed
  // without raising it.
  if (block->moveable && block->locks < GMEM_LOCKCOUNT) ++block->locks;
  return Address(*block);
}

BOOL GlobalUnlock(HGLOBAL memory) {
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  Block* block = FindLocked(b, memory);
  if (block == nullptr) return FALSE;
  if (!block->moveable || block->locks == 0) {
    SetLastError(ERROR_NOT_LOCKED);
    return FALSE;
  }
  // After two locks the first unlock returns TRUE and the second FALSE with NO_ERROR. A caller
  // needs the last error to tell that from the FALSE of a block that was not locked.
  if (--block->locks > 0) return TRUE;
  SetLastError(NO_ERROR);
  return FALSE;
}

HGLOBAL GlobalFree(HGLOBAL memory) {
  if (memory == nullptr) return nullptr;
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  auto it = b.byHandle.find(memory);
  if (it == b.byHandle.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    // Failure returns the handle itself and success returns null. Freeing null does nothing and
    // counts as success.
    return memory;
  }
  // The address entry goes first, while the block still exists to give its address.
  if (void* address = Address(*it->second)) b.byAddress.erase(address);
  b.byHandle.erase(it);
  return nullptr;
}

SIZE_T GlobalSize(HGLOBAL memory) {
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  Block* block = FindLocked(b, memory);
  // Zero means either an empty block or an unknown handle; only the latter sets the last error.
  // Otherwise it is the exact size asked for, which ReadClipboardText uses as its bound.
  return block != nullptr ? block->bytes.size() : 0;
}

UINT GlobalFlags(HGLOBAL memory) {
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  Block* block = FindLocked(b, memory);
  // Reports the lock count alone, without flags for how the block was allocated.
  return block != nullptr ? block->locks : GMEM_INVALID_HANDLE;
}

HGLOBAL GlobalHandle(LPCVOID memory) {
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  // Only the start of a block is found; a pointer into its middle is an invalid handle.
  auto it = b.byAddress.find(memory);
  if (it == b.byAddress.end()) {
    SetLastError(ERROR_INVALID_HANDLE);
    return nullptr;
  }
  return it->second;
}

namespace vx::win32 {

// Counts blocks not yet freed, including empty ones, which is why it uses byHandle and not
// byAddress.
int GlobalBlockCount() {
  Blocks& b = All();
  std::lock_guard<std::mutex> lock(b.mutex);
  return static_cast<int>(b.byHandle.size());
}

}  // namespace vx::win32
