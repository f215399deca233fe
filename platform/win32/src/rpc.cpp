#include "win32/rpc.h"

#include <atomic>
#include <cwchar>
#include <mutex>
#include <random>

namespace {

std::atomic<bool> g_failCreate{false};
std::atomic<bool> g_failToString{false};

std::uint64_t RandomBits() {
  static std::mutex mutex;
  static std::mt19937_64 engine{std::random_device{}()};
  std::lock_guard<std::mutex> lock(mutex);
  return engine();
}

}  // namespace

RPC_STATUS UuidCreate(UUID* uuid) {
  if (!uuid) return RPC_S_INVALID_ARG;
  if (g_failCreate.exchange(false)) return RPC_S_UUID_NO_ADDRESS;
  const std::uint64_t high = RandomBits(), low = RandomBits();
  uuid->Data1 = static_cast<DWORD>(high >> 32);
  uuid->Data2 = static_cast<WORD>(high >> 16);
  uuid->Data3 = static_cast<WORD>((high & 0x0FFF) | 0x4000);  // version 4
  for (int i = 0; i < 8; ++i) uuid->Data4[i] = static_cast<BYTE>(low >> (8 * (7 - i)));
  uuid->Data4[0] = static_cast<BYTE>((uuid->Data4[0] & 0x3F) | 0x80);  // variant 1
  return RPC_S_OK;
}

RPC_STATUS UuidToStringW(const UUID* uuid, RPC_WSTR* text) {
  if (!uuid || !text) return RPC_S_INVALID_ARG;
  if (g_failToString.exchange(false)) return RPC_S_OUT_OF_MEMORY;
  constexpr size_t kLength = 36;
  wchar_t* out = new wchar_t[kLength + 1];
  const BYTE* d = uuid->Data4;
  std::swprintf(out, kLength + 1, L"%08x-%04x-%04x-%02x%02x-%02x%02x%02x%02x%02x%02x", unsigned(uuid->Data1),
                unsigned(uuid->Data2), unsigned(uuid->Data3), d[0], d[1], d[2], d[3], d[4], d[5], d[6], d[7]);
  *text = out;
  return RPC_S_OK;
}

RPC_STATUS RpcStringFreeW(RPC_WSTR* text) {
  if (!text) return RPC_S_INVALID_ARG;
  delete[] *text;
  *text = nullptr;
  return RPC_S_OK;
}

namespace vx::win32 {

void FailNextUuidCreate() { g_failCreate = true; }
void FailNextUuidToString() { g_failToString = true; }
void ResetUuids() {
  g_failCreate = false;
  g_failToString = false;
}

}  // namespace vx::win32
