#pragma once
// CObject, the root of the class library's object family, and its run-time classes. A class that
// declares itself dynamic can be asked for its class at run time (IsKindOf, DYNAMIC_DOWNCAST); a
// creatable one can be made from its class record (CreateObject); a serialisable one can also be
// written to and read from an archive, where it is found again by its class name.

#include "platform/core/Types.h"

class CArchive;
class CObject;

// Schema of a class that can be made at run time but not archived.
#define AFX_NOT_SERIAL_SCHEMA 0xFFFF

// The run-time record of one class. Records are static objects made by the IMPLEMENT_ macros;
// each names its base class, so that derivation can be tested without the language's RTTI.
struct CRuntimeClass
{
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema; // AFX_NOT_SERIAL_SCHEMA for classes that cannot be archived
    CObject* (*m_pfnCreateObject)();
    CRuntimeClass* m_pBaseClass;
    CRuntimeClass* m_pNextClass; // chain of every registered class, for FromName

    // A new object of the class, or NULL when the class cannot be created at run time.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;
    BOOL IsSerializable() const { return m_wSchema != AFX_NOT_SERIAL_SCHEMA && m_pfnCreateObject; }

    // The registered class with this exact name, or NULL. Archives find their classes this way.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    // Enters a class into the registry (the IMPLEMENT_ macros do this at start-up).
    static void Register(CRuntimeClass* pClass);
};

class CObject
{
public:
    virtual CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject() = default;

    // Writes the object's data to the archive or reads it back; the base archives nothing.
    virtual void Serialize(CArchive& ar);

    BOOL IsKindOf(const CRuntimeClass* pClass) const;

    static CRuntimeClass runtimeClassCObject;

protected:
    CObject() = default;

public:
    // Objects of the family have identity: they are owned and pointed to, never copied.
    CObject(const CObject&) = delete;
    CObject& operator=(const CObject&) = delete;
};

// The object when it is of the class (or derived from it), else NULL.
CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject);

#define RUNTIME_CLASS(class_name) (&class_name::runtimeClass##class_name)

#define DYNAMIC_DOWNCAST(class_name, object) \
    (static_cast<class_name*>(AfxDynamicDownCast(RUNTIME_CLASS(class_name), (object))))
#define STATIC_DOWNCAST(class_name, object) (static_cast<class_name*>(object))

// Registers a class record during start-up; one is defined beside each record.
struct AfxClassRegistration
{
    explicit AfxClassRegistration(CRuntimeClass* pClass) { CRuntimeClass::Register(pClass); }
};

#define DECLARE_DYNAMIC(class_name) \
public: \
    static CRuntimeClass runtimeClass##class_name; \
    CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name) \
    static CObject* CreateObject();

// A serialisable class is also read back through its own extraction operator, which checks that
// the archive holds an object of this class.
#define DECLARE_SERIAL(class_name) \
    DECLARE_DYNCREATE(class_name) \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew) \
    CRuntimeClass class_name::runtimeClass##class_name = { \
        #class_name, (int)sizeof(class_name), (wSchema), (pfnNew), RUNTIME_CLASS(base_class_name), nullptr}; \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); } \
    static const AfxClassRegistration afxRegistration##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, AFX_NOT_SERIAL_SCHEMA, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name) \
    CObject* class_name::CreateObject() { return new class_name; } \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, AFX_NOT_SERIAL_SCHEMA, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, wSchema) \
    CObject* class_name::CreateObject() { return new class_name; } \
    AFX_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, (wSchema), class_name::CreateObject) \
    [[maybe_unused]] CArchive& operator>>(CArchive& ar, class_name*& pOb) \
    { \
        pOb = static_cast<class_name*>(AfxReadObjectOfClass(ar, RUNTIME_CLASS(class_name))); \
        return ar; \
    }

// Reads an object that must be of the class (the archive's ReadObject); used by DECLARE_SERIAL's
// extraction operator so that this header need not include the archive.
CObject* AfxReadObjectOfClass(CArchive& ar, const CRuntimeClass* pClass);
