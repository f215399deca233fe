#pragma once
// The UUID calls of the RPC run-time: random (version 4) UUIDs and their
// text form. The text is wide here (wchar_t), as every string of this
// platform; free it with RpcStringFreeW.
#include "win32/types.h"

typedef LONG RPC_STATUS;
typedef wchar_t* RPC_WSTR;

#define RPC_S_OK 0
#define RPC_S_OUT_OF_MEMORY 14
#define RPC_S_INVALID_ARG 87
#define RPC_S_UUID_NO_ADDRESS 1739

#ifndef GUID_DEFINED
#define GUID_DEFINED
struct GUID {
  DWORD Data1;
  WORD Data2;
  WORD Data3;
  BYTE Data4[8];
};
#endif
typedef GUID UUID;

// A random UUID (version 4, variant 1); RPC_S_INVALID_ARG for null.
RPC_STATUS UuidCreate(UUID* uuid);
// "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" in lower case, allocated.
RPC_STATUS UuidToStringW(const UUID* uuid, RPC_WSTR* text);
// Frees a string of UuidToStringW and nulls *text.
RPC_STATUS RpcStringFreeW(RPC_WSTR* text);

namespace vx::win32 {

// The next UuidCreate answers RPC_S_UUID_NO_ADDRESS and leaves the UUID
// alone; the next UuidToStringW answers RPC_S_OUT_OF_MEMORY and gives no
// string. ResetUuids drops both.
void FailNextUuidCreate();
void FailNextUuidToString();
void ResetUuids();

}  // namespace vx::win32
