#pragma once
// Root of the serialisable class hierarchy, with run-time class information.
//
//   class CBlock : public CObject {
//       DECLARE_SERIAL(CBlock)      // in the class, any access section
//   ...
//   IMPLEMENT_SERIAL(CBlock, CObject, 1)   // in one .cpp file
//
// DECLARE_DYNAMIC/IMPLEMENT_DYNAMIC give GetRuntimeClass and IsKindOf;
// DECLARE_DYNCREATE/IMPLEMENT_DYNCREATE add creation by class (the class
// needs a default constructor); DECLARE_SERIAL/IMPLEMENT_SERIAL add a schema
// number. RUNTIME_CLASS(CBlock) is the class's record.
#include "core/CRuntimeClass.h"

class CArchive;

class CObject {
public:
    virtual ~CObject() = default;

    virtual CRuntimeClass* GetRuntimeClass() const;
    BOOL IsKindOf(const CRuntimeClass* cls) const;
    BOOL IsSerializable() const;

    // Does nothing here; serialisable classes write and read their fields.
    virtual void Serialize(CArchive& ar);

    static CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (&class_name::class##class_name)

#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass class##class_name; \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name) DECLARE_DYNCREATE(class_name)

#define SUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, create) \
    CRuntimeClass class_name::class##class_name = { \
        #class_name, int(sizeof(class_name)), UINT(schema), create, \
        RUNTIME_CLASS(base_name), nullptr}; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); } \
    static const CClassRegistration s_registration_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_name) \
    SUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, nullptr)

#define SUITE_IMPLEMENT_CREATE(class_name) \
    CObject* class_name::CreateObject() { return new class_name; }

#define IMPLEMENT_DYNCREATE(class_name, base_name) \
    SUITE_IMPLEMENT_CREATE(class_name) \
    SUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_name, schema) \
    SUITE_IMPLEMENT_CREATE(class_name) \
    SUITE_IMPLEMENT_RUNTIMECLASS(class_name, base_name, schema, class_name::CreateObject)
