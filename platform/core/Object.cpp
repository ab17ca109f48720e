#include "platform/core/Object.h"

#include <cstring>

namespace {

// The chain of registered classes. A plain pointer is set before any dynamic initialisation, so
// records may register in any order of start-up.
CRuntimeClass* g_firstClass = nullptr;

} // namespace

CRuntimeClass CObject::runtimeClassCObject = {"CObject", (int)sizeof(CObject), AFX_NOT_SERIAL_SCHEMA, nullptr, nullptr, nullptr};
static const AfxClassRegistration afxRegistrationCObject(RUNTIME_CLASS(CObject));

CObject* CRuntimeClass::CreateObject() const
{
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const
{
    for (const CRuntimeClass* p = this; p; p = p->m_pBaseClass)
        if (p == pBaseClass)
            return TRUE;
    return FALSE;
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName)
{
    if (!lpszClassName)
        return nullptr;
    for (CRuntimeClass* p = g_firstClass; p; p = p->m_pNextClass)
        if (std::strcmp(p->m_lpszClassName, lpszClassName) == 0)
            return p;
    return nullptr;
}

void CRuntimeClass::Register(CRuntimeClass* pClass)
{
    for (CRuntimeClass* p = g_firstClass; p; p = p->m_pNextClass)
        if (p == pClass)
            return;
    pClass->m_pNextClass = g_firstClass;
    g_firstClass = pClass;
}

CRuntimeClass* CObject::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CObject);
}

void CObject::Serialize(CArchive&)
{
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const
{
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* AfxDynamicDownCast(CRuntimeClass* pClass, CObject* pObject)
{
    return pObject && pObject->IsKindOf(pClass) ? pObject : nullptr;
}
