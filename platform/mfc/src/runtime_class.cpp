/*
 * Keeps a process-wide list of runtime class records and answers questions about them: whether one
 * derives from another, which one has a given name, and how to make an object. Each AFX_CLASSINIT
 * adds its record as it is constructed, and FromName searches the list under the same mutex.
 * IsKindOf takes the object's own record from GetRuntimeClass and lets IsDerivedFrom follow the
 * base links.
 */
#include "mfc/runtime_class.h"

#include <cstring>
#include <mutex>
#include <vector>

#include "base/Utf.h"

namespace {

struct ClassList {
  std::mutex mutex;
  std::vector<CRuntimeClass*> classes;
};

ClassList& Classes() {
  // A function-local static exists from its first use, so a static AFX_CLASSINIT can register
  // whatever order the source files initialize in.
  static ClassList list;
  return list;
}

}  // namespace

const CRuntimeClass CObject::classCObject = {"CObject", static_cast<int>(sizeof(CObject)), 0xFFFF, nullptr,
                                              &CObject::_GetBaseClass};
static const AFX_CLASSINIT _init_CObject(RUNTIME_CLASS(CObject));

CRuntimeClass* PASCAL CObject::_GetBaseClass() { return nullptr; }
CRuntimeClass* CObject::GetRuntimeClass() const { return RUNTIME_CLASS(CObject); }

BOOL CObject::IsKindOf(const CRuntimeClass* runtimeClass) const {
  return GetRuntimeClass()->IsDerivedFrom(runtimeClass);
}

AFX_CLASSINIT::AFX_CLASSINIT(CRuntimeClass* newClass) {
  ClassList& list = Classes();
  std::lock_guard<std::mutex> lock(list.mutex);
  list.classes.push_back(newClass);
}

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* baseClass) const {
  if (!baseClass) return FALSE;
  // The walk starts at this class, so a class counts as derived from itself.
  for (const CRuntimeClass* c = this; c; c = c->m_pfnGetBaseClass ? c->m_pfnGetBaseClass() : nullptr)
    if (c == baseClass) return TRUE;
  return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
  if (!className) return nullptr;
  ClassList& list = Classes();
  std::lock_guard<std::mutex> lock(list.mutex);
  // The first record registered under a name wins.
  for (CRuntimeClass* c : list.classes)
    if (std::strcmp(c->m_lpszClassName, className) == 0) return c;
  return nullptr;
}

CRuntimeClass* CRuntimeClass::FromName(LPCWSTR className) {
  return className ? FromName(vx::WideToUtf8(className).c_str()) : nullptr;
}

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* runtimeClass, CObject* object) {
  return object && object->IsKindOf(runtimeClass) ? object : nullptr;
}
