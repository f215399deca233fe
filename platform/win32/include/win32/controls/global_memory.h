#pragma once
// Global memory blocks (GlobalAlloc and friends), as the clipboard and
// device-name blocks use them. A GMEM_FIXED block's handle is its address;
// a GMEM_MOVEABLE block's handle is not, and GlobalLock gives the address
// (with a lock count that GlobalUnlock lowers). GlobalFree of a block still
// locked frees it too, as Windows does. Invalid handles fail with
// ERROR_INVALID_HANDLE.
#include "win32/types.h"

#define GMEM_FIXED 0x0000
#define GMEM_MOVEABLE 0x0002
#define GMEM_NOCOMPACT 0x0010
#define GMEM_NODISCARD 0x0020
#define GMEM_ZEROINIT 0x0040
#define GMEM_MODIFY 0x0080
#define GMEM_DISCARDABLE 0x0100
#define GMEM_SHARE 0x2000
#define GMEM_DDESHARE GMEM_SHARE
#define GHND (GMEM_MOVEABLE | GMEM_ZEROINIT)
#define GPTR (GMEM_FIXED | GMEM_ZEROINIT)
#define GMEM_LOCKCOUNT 0x00FF
#define GMEM_INVALID_HANDLE 0x8000

#ifndef ERROR_INVALID_HANDLE
#define ERROR_INVALID_HANDLE 6L
#endif
#ifndef ERROR_NOT_LOCKED
#define ERROR_NOT_LOCKED 158L
#endif

// Null when size is 0 for a fixed block or memory runs out. A moveable
// block of size 0 is valid (discarded) and locks to null.
HGLOBAL GlobalAlloc(UINT flags, SIZE_T bytes);
HGLOBAL GlobalReAlloc(HGLOBAL memory, SIZE_T bytes, UINT flags);
LPVOID GlobalLock(HGLOBAL memory);
// TRUE while still locked; FALSE when the count reached 0 (last error
// NO_ERROR) or the block was not locked (ERROR_NOT_LOCKED).
BOOL GlobalUnlock(HGLOBAL memory);
// Null on success, the handle on failure.
HGLOBAL GlobalFree(HGLOBAL memory);
SIZE_T GlobalSize(HGLOBAL memory);
// The lock count in the low byte; GMEM_INVALID_HANDLE for a bad handle.
UINT GlobalFlags(HGLOBAL memory);
// The handle of a block from its address.
HGLOBAL GlobalHandle(LPCVOID memory);

namespace vx::win32 {

// Global blocks alive now, for leak checks.
int GlobalBlockCount();

}  // namespace vx::win32
