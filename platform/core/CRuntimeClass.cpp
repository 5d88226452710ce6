/*
 * Keeps class records in a linked list threaded through the records themselves, so registering
 * allocates nothing; name lookup walks that list, while the derivation test follows base-class
 * links.
 */
#include "core/CRuntimeClass.h"

#include <cstring>

namespace {

// Constant-initialised, so registrations made while static objects are built
// find it ready in any order.
CRuntimeClass* g_firstRegisteredClass = nullptr;

}  // namespace

CClassRegistration::CClassRegistration(CRuntimeClass* record)
{
    record->m_pNextClass = g_firstRegisteredClass;
    g_firstRegisteredClass = record;
}

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const
{
    // The walk starts at the class itself, so a class counts as derived from itself; a null base
    // gives FALSE.
    for (const CRuntimeClass* cls = this; cls; cls = cls->m_pBaseClass) {
        if (cls == base)
            return TRUE;
    }
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(const char* className)
{
    if (!className)
        return nullptr;
    // The newest registration stands first, so of two records with the same name the later one is
    // found.
    for (CRuntimeClass* cls = g_firstRegisteredClass; cls; cls = cls->m_pNextClass) {
        if (strcmp(cls->m_lpszClassName, className) == 0)
            return cls;
    }
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(const char* className)
{
    const CRuntimeClass* cls = FromName(className);
    return cls ? cls->CreateObject() : nullptr;
}
