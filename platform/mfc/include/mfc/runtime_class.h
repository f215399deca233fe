#pragma once
// CObject and run-time class information: DECLARE_DYNAMIC / IMPLEMENT_DYNAMIC
// give a class its CRuntimeClass (name, size, base), DECLARE_DYNCREATE /
// IMPLEMENT_DYNCREATE add creation by class (CreateObject), and IsKindOf
// follows the chain of bases. Every class with IMPLEMENT_* is listed, so
// CRuntimeClass::FromName finds it.
#include "win32/types.h"

#ifndef PASCAL
#define PASCAL
#endif
#ifndef AFXAPI
#define AFXAPI
#endif
#ifndef afx_msg
#define afx_msg
#endif

class CObject;

// An iteration position (selected list items, chosen file names...): an
// opaque value, null at the end.
struct __POSITION {};
typedef __POSITION* POSITION;

struct CRuntimeClass {
  LPCSTR m_lpszClassName;
  int m_nObjectSize;
  UINT m_wSchema;
  CObject* (*m_pfnCreateObject)();
  CRuntimeClass* (*m_pfnGetBaseClass)();

  // Null for a class without DECLARE_DYNCREATE.
  CObject* CreateObject() const;
  BOOL IsDerivedFrom(const CRuntimeClass* baseClass) const;
  // By class name (e.g. "CDialog"); null when no listed class has it.
  static CRuntimeClass* FromName(LPCSTR className);
  static CRuntimeClass* FromName(LPCWSTR className);
};

// Lists a class when its IMPLEMENT_* runs at start-up.
struct AFX_CLASSINIT {
  explicit AFX_CLASSINIT(CRuntimeClass* newClass);
};

class CObject {
 public:
  virtual ~CObject() = default;
  virtual CRuntimeClass* GetRuntimeClass() const;
  BOOL IsKindOf(const CRuntimeClass* runtimeClass) const;

  static const CRuntimeClass classCObject;
  static CRuntimeClass* PASCAL _GetBaseClass();

 protected:
  CObject() = default;
  CObject(const CObject&) = default;
  CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)                       \
 public:                                                  \
  static const CRuntimeClass class##class_name;           \
  static CRuntimeClass* PASCAL _GetBaseClass();           \
  CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
  DECLARE_DYNAMIC(class_name)         \
  static CObject* PASCAL CreateObject();

#define VX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                              \
  CRuntimeClass* PASCAL class_name::_GetBaseClass() { return RUNTIME_CLASS(base_class_name); }             \
  const CRuntimeClass class_name::class##class_name = {#class_name, static_cast<int>(sizeof(class_name)),  \
                                                       schema,      create,                                \
                                                       &class_name::_GetBaseClass};                \
  CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }                \
  static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
  VX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                          \
  CObject* PASCAL class_name::CreateObject() { return new class_name; }           \
  VX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, &class_name::CreateObject)

// The object as the class when it is one (or derives from it), else null.
#define DYNAMIC_DOWNCAST(class_name, object) \
  (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), object)))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

CObject* AFXAPI AfxDynamicDownCast(CRuntimeClass* runtimeClass, CObject* object);
