#pragma once
// The run-time record of a class: its name, size, schema, base class and, for
// classes made by name, the function that creates an object of it. Records of
// classes declared with IMPLEMENT_DYNAMIC, IMPLEMENT_DYNCREATE or
// IMPLEMENT_SERIAL enter one process-wide list while static objects are built,
// so a class can be found by name when its translation unit is linked in.
#include "core/Types.h"

class CObject;

struct CRuntimeClass {
    const char* m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                    // 0xFFFF for a class that is not serialisable
    CObject* (*m_pfnCreateObject)();   // nullptr for a class without dynamic creation
    CRuntimeClass* m_pBaseClass;       // nullptr only for CObject
    CRuntimeClass* m_pNextClass;       // link of the list of registered classes

    // A new object of this class, or nullptr when the class cannot be made
    // dynamically. The caller owns the object.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;

    // The registered class of that name (exact case), or nullptr.
    static CRuntimeClass* FromName(const char* className);
    // A new object of the registered class of that name, or nullptr.
    static CObject* CreateObject(const char* className);
};

// Puts a class record on the list of registered classes; one static object of
// this type stands beside each IMPLEMENT_ macro.
class CClassRegistration {
public:
    explicit CClassRegistration(CRuntimeClass* record);
};
