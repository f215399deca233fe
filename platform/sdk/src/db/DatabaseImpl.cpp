/*
 * Manages a database's handle table and looks up its header variables, tables and blocks. A handle
 * leads to a stub from the arena, found through the dense vector when it is below that vector's
 * size and through the sparse map otherwise. Names are resolved by walking stubs to their objects,
 * which can make a deferred object on the way. On destruction the objects are detached from their
 * stubs before any is released.
 */
#include "db/DatabaseImpl.h"

#include <cstdlib>
#include <new>
#include <type_traits>
#include <sys/mman.h>

#include "base/CaseFold.h"
#include "db/DbAccess.h"
#include "dxf/DxfScanner.h"
#include "dxf/DxfValue.h"
#include "sdk/DbBlockTableRecord.h"
#include "sdk/DbSymbolTable.h"

namespace vx::sdk {

static_assert(std::is_trivially_destructible_v<OdDbStub>, "blocks of stubs are freed as they are");

StubArena::~StubArena() {
  for (const Block& block : m_blocks) std::free(block.stubs);
}

// m_used counts the stubs taken from the last block only; earlier blocks are full. After four
// blocks of 4096 stubs, each new one takes 2 MB.
OdDbStub* StubArena::allocate() {
  if (m_blocks.empty() || m_used == m_blocks.back().size) {
    // A few small blocks first: most drawings are small.
    constexpr size_t kSmall = 4096 * sizeof(OdDbStub), kHuge = 2 << 20;
    const bool huge = m_blocks.size() >= 4;
    void* block = huge ? std::aligned_alloc(kHuge, kHuge) : std::malloc(kSmall);
    if (!block) throw std::bad_alloc();
    // Only a hint, so its result is ignored: the block works on ordinary pages too.
    if (huge) ::madvise(block, kHuge, MADV_HUGEPAGE);
    m_blocks.push_back({static_cast<OdDbStub*>(block), (huge ? kHuge : kSmall) / sizeof(OdDbStub)});
    m_used = 0;
  }
  return new (&m_blocks.back().stubs[m_used++]) OdDbStub();
}

DatabaseImpl::~DatabaseImpl() {
  // Objects still held outside see themselves out of any database.
  std::vector<OdDbObject*> held;
  arena.forEach([&](OdDbStub& stub) {
    // Reads the pointer directly instead of through objectOf, so that deferred objects are not
    // made just to be destroyed.
    if (OdDbObject* object = stub.object) {
      DbAccess::stub(object) = nullptr;
      DbAccess::owner(object) = nullptr;
      DbAccess::xdict(object) = nullptr;
      held.push_back(object);
      stub.object = nullptr;
    }
  });
  // A separate pass, because a release may run a destructor, and by now no object made here points
  // to a stub any more.
  for (OdDbObject* object : held) object->release();
  objectArena->disown();
}

OdDbStub* DatabaseImpl::find(std::uint64_t handle) const {
  if (handle < dense.size()) return dense[handle];
  auto it = sparse.find(handle);
  return it == sparse.end() ? nullptr : it->second;
}

OdDbStub* DatabaseImpl::stubFor(std::uint64_t handle) {
  if (handle == 0) return nullptr;
  OdDbStub** slot;
  if (handle < dense.size()) slot = &dense[handle];
  else slot = &sparse.try_emplace(handle, nullptr).first->second;
  if (!*slot) {
    OdDbStub* stub = arena.allocate();
    stub->handle = handle;
    stub->database = self;
    *slot = stub;
    // Keeps new handles above those seen: reading 2A while nextHandle is 1 moves it to 2B.
    if (handle >= nextHandle) nextHandle = handle + 1;
  }
  return *slot;
}

OdDbStub* DatabaseImpl::newStub() {
  // After handle FFFFFFFFFFFFFFFF the count wraps to 0, which is no handle.
  while (nextHandle != 0 && find(nextHandle)) ++nextHandle;
  if (nextHandle == 0) throw OdError(eInvalidInput, L"the drawing has no free handle left");
  return stubFor(nextHandle);
}

void DatabaseImpl::expectHandles(size_t count) {
  // Grows only while sparse is empty: find looks below dense.size() in dense alone, so a stub for
  // handle 50 in sparse would vanish once dense grew to 100.
  if (count > dense.size() && sparse.empty()) dense.resize(count, nullptr);
}

// Turns "$Acadver" into "ACADVER"; each character beyond ASCII becomes one '?'.
std::string headerKey(std::wstring_view name) {
  if (!name.empty() && name[0] == L'$') name.remove_prefix(1);
  std::string key;
  key.reserve(name.size());
  for (wchar_t ch : name) key += static_cast<char>(ch < 0x80 ? vx::ToUpperCase(ch) : L'?');
  return key;
}

// The name must already be in headerKey form, as the match is exact. The pointer goes stale when
// header grows.
HeaderVar* DatabaseImpl::findVar(std::string_view name) {
  for (HeaderVar& var : header)
    if (var.name == name) return &var;
  return nullptr;
}

const HeaderVar* DatabaseImpl::findVar(std::string_view name) const {
  return const_cast<DatabaseImpl*>(this)->findVar(name);
}

int DatabaseImpl::headerInt(std::string_view name, int fallback) const {
  const HeaderVar* var = findVar(name);
  if (!var) return fallback;
  // A value that was set wins over the text as read.
  if (var->value) return var->value->getInt32();
  DxfScanner scanner(text, var->begin, var->end);
  DxfGroup group;
  long long value;
  // The first next() passes the group with the variable's name, the second reads its value; if
  // either fails or the value is no integer, the fallback is returned.
  if (scanner.next(group) && scanner.next(group) && parseInt(group.value, value)) return static_cast<int>(value);
  return fallback;
}

OdDbSymbolTable* DatabaseImpl::table(std::wstring_view name) const {
  for (OdDbStub* stub : tables) {
    OdDbSymbolTable* t = objectAs<OdDbSymbolTable>(stub);
    // t is tested first because a null stub gives a null t, and erased() must not be called on it.
    if (t && !stub->erased() && EqualNoCase(t->tableName().view(), name)) return t;
  }
  return nullptr;
}

OdDbBlockTableRecord* DatabaseImpl::block(std::wstring_view name) const {
  OdDbSymbolTable* blocks = table(L"BLOCK_RECORD");
  if (!blocks) return nullptr;
  for (OdDbStub* stub : DbAccess::records(blocks)) {
    OdDbBlockTableRecord* b = objectAs<OdDbBlockTableRecord>(stub);
    if (b && !stub->erased() && EqualNoCase(b->getName().view(), name)) return b;
  }
  return nullptr;
}

OdDbBlockTableRecord* DatabaseImpl::modelSpace() const { return block(L"*Model_Space"); }

OdDbBlockTableRecord* DatabaseImpl::paperSpace() const { return block(L"*Paper_Space"); }

}  // namespace vx::sdk
