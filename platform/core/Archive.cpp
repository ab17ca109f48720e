#include "platform/core/Archive.h"

#include <algorithm>
#include <cstring>
#include <memory>

IMPLEMENT_DYNAMIC(CArchiveException, CException)

namespace {

// Tags of the object form.
const WORD kNullTag = 0;
const WORD kNewClassTag = 0xFFFF;
const WORD kClassTag = 0x8000;
const DWORD kBigClassTag = 0x80000000;
const WORD kBigObjectTag = 0x7FFF;
const DWORD kMaxMapCount = 0x3FFFFFFE;
// The longest class name a class record may carry.
const WORD kMaxClassName = 64;

} // namespace

CString CArchiveException::GetErrorText() const
{
    static const char* const texts[] = {
        "No error occurred.",
        "An unexpected error occurred while archiving %1.",
        "An attempt was made to write to %1 while it was being read.",
        "An attempt was made to read %1 past its end.",
        "An attempt was made to read from %1 while it was being written.",
        "%1 has a bad format: an object refers to data that does not exist.",
        "%1 holds an object of an unexpected or unknown class.",
        "%1 holds an object of another version of its class.",
    };
    int cause = (m_cause >= none && m_cause <= badSchema) ? m_cause : generic;
    CString text(texts[cause]);
    text.Replace("%1", m_strFileName.IsEmpty() ? "the archive" : m_strFileName.GetString());
    return text;
}

void AfxThrowArchiveException(int cause, LPCTSTR lpszArchiveName)
{
    throw new CArchiveException(cause, lpszArchiveName);
}

CObject* AfxReadObjectOfClass(CArchive& ar, const CRuntimeClass* pClass)
{
    return ar.ReadObject(pClass);
}

CArchive::CArchive(CFile* pFile, UINT nMode, int nBufSize, void*)
    : m_pFile(pFile), m_nMode(nMode), m_buffer((size_t)std::max(nBufSize, 128))
{
    m_loadArray.push_back(LoadEntry{nullptr, nullptr}); // index 0: the NULL object
}

CArchive::~CArchive()
{
    if (m_pFile && !(m_nMode & bNoFlushOnDelete)) {
        try {
            Close();
        } catch (CException* e) {
            e->Delete();
        }
    }
}

void CArchive::Throw(int cause) const
{
    AfxThrowArchiveException(cause, m_pFile ? m_pFile->GetFilePath().GetString() : nullptr);
}

void CArchive::CheckStoring()
{
    if (!m_pFile)
        Throw(CArchiveException::generic);
    if (IsLoading())
        Throw(CArchiveException::readOnly);
}

void CArchive::CheckLoading()
{
    if (!m_pFile)
        Throw(CArchiveException::generic);
    if (IsStoring())
        Throw(CArchiveException::writeOnly);
}

UINT CArchive::Read(void* lpBuf, UINT nMax)
{
    CheckLoading();
    BYTE* out = static_cast<BYTE*>(lpBuf);
    UINT done = 0;
    while (done < nMax) {
        if (m_nBufPos >= m_nBufEnd) {
            // A file may give fewer bytes than asked (a socket gives what has arrived); only
            // nothing at all means the end.
            m_nBufPos = 0;
            m_nBufEnd = m_pFile->Read(m_buffer.data(), (UINT)m_buffer.size());
            if (m_nBufEnd == 0)
                break;
        }
        size_t n = std::min((size_t)(nMax - done), m_nBufEnd - m_nBufPos);
        std::memcpy(out + done, m_buffer.data() + m_nBufPos, n);
        m_nBufPos += n;
        done += (UINT)n;
    }
    return done;
}

void CArchive::ReadExact(void* lpBuf, UINT nCount)
{
    if (Read(lpBuf, nCount) != nCount)
        Throw(CArchiveException::endOfFile);
}

void CArchive::Write(const void* lpBuf, UINT nMax)
{
    CheckStoring();
    const BYTE* in = static_cast<const BYTE*>(lpBuf);
    while (nMax > 0) {
        if (m_nBufPos == m_buffer.size())
            Flush();
        size_t n = std::min((size_t)nMax, m_buffer.size() - m_nBufPos);
        std::memcpy(m_buffer.data() + m_nBufPos, in, n);
        m_nBufPos += n;
        in += n;
        nMax -= (UINT)n;
    }
}

void CArchive::Flush()
{
    if (!m_pFile)
        return;
    if (IsStoring()) {
        size_t n = m_nBufPos;
        m_nBufPos = 0;
        if (n)
            m_pFile->Write(m_buffer.data(), (UINT)n);
        return;
    }
    size_t unread = m_nBufEnd - m_nBufPos;
    m_nBufPos = m_nBufEnd = 0;
    if (unread) {
        try {
            m_pFile->Seek(-(LONGLONG)unread, CFile::current);
        } catch (CException* e) {
            e->Delete(); // a stream that cannot seek keeps its position
        }
    }
}

void CArchive::Close()
{
    if (!m_pFile)
        return;
    try {
        Flush();
    } catch (...) {
        m_pFile = nullptr;
        throw;
    }
    m_pFile = nullptr;
}

void CArchive::Abort()
{
    m_nBufPos = m_nBufEnd = 0;
    m_pFile = nullptr;
}

void CArchive::WriteLittleEndian(uint64_t value, int nBytes)
{
    BYTE bytes[8];
    for (int i = 0; i < nBytes; ++i)
        bytes[i] = (BYTE)(value >> (8 * i));
    Write(bytes, (UINT)nBytes);
}

uint64_t CArchive::ReadLittleEndian(int nBytes)
{
    BYTE bytes[8];
    ReadExact(bytes, (UINT)nBytes);
    uint64_t value = 0;
    for (int i = nBytes - 1; i >= 0; --i)
        value = (value << 8) | bytes[i];
    return value;
}

CArchive& CArchive::operator<<(BYTE by) { WriteLittleEndian(by, 1); return *this; }
CArchive& CArchive::operator<<(WORD w) { WriteLittleEndian(w, 2); return *this; }
CArchive& CArchive::operator<<(short s) { WriteLittleEndian((WORD)s, 2); return *this; }
CArchive& CArchive::operator<<(int i) { WriteLittleEndian((DWORD)i, 4); return *this; }
CArchive& CArchive::operator<<(DWORD dw) { WriteLittleEndian(dw, 4); return *this; }

CArchive& CArchive::operator<<(float f)
{
    uint32_t bits;
    std::memcpy(&bits, &f, sizeof bits);
    WriteLittleEndian(bits, 4);
    return *this;
}

CArchive& CArchive::operator<<(double d)
{
    uint64_t bits;
    std::memcpy(&bits, &d, sizeof bits);
    WriteLittleEndian(bits, 8);
    return *this;
}

CArchive& CArchive::operator>>(BYTE& by) { by = (BYTE)ReadLittleEndian(1); return *this; }
CArchive& CArchive::operator>>(WORD& w) { w = (WORD)ReadLittleEndian(2); return *this; }
CArchive& CArchive::operator>>(short& s) { s = (short)(WORD)ReadLittleEndian(2); return *this; }
CArchive& CArchive::operator>>(int& i) { i = (int)(DWORD)ReadLittleEndian(4); return *this; }
CArchive& CArchive::operator>>(DWORD& dw) { dw = (DWORD)ReadLittleEndian(4); return *this; }
CArchive& CArchive::operator>>(long& l) { l = (long)(int32_t)(DWORD)ReadLittleEndian(4); return *this; }
CArchive& CArchive::operator>>(unsigned long& ul) { ul = (DWORD)ReadLittleEndian(4); return *this; }

CArchive& CArchive::operator>>(float& f)
{
    uint32_t bits = (uint32_t)ReadLittleEndian(4);
    std::memcpy(&f, &bits, sizeof f);
    return *this;
}

CArchive& CArchive::operator>>(double& d)
{
    uint64_t bits = ReadLittleEndian(8);
    std::memcpy(&d, &bits, sizeof d);
    return *this;
}

void CArchive::WriteCount(DWORD dwCount)
{
    if (dwCount < 0xFFFF) {
        *this << (WORD)dwCount;
    } else {
        *this << (WORD)0xFFFF;
        *this << dwCount;
    }
}

DWORD CArchive::ReadCount()
{
    WORD wCount;
    *this >> wCount;
    if (wCount != 0xFFFF)
        return wCount;
    DWORD dwCount;
    *this >> dwCount;
    return dwCount;
}

DWORD CArchive::NextMapIndex()
{
    if (m_nMapCount >= kMaxMapCount)
        Throw(CArchiveException::badIndex);
    return m_nMapCount++;
}

void CArchive::WriteClass(const CRuntimeClass* pClassRef)
{
    if (!pClassRef->IsSerializable())
        Throw(CArchiveException::badClass);
    auto known = m_storeMap.find(pClassRef);
    if (known != m_storeMap.end()) {
        DWORD index = known->second;
        if (index < kBigObjectTag) {
            *this << (WORD)(kClassTag | index);
        } else {
            *this << kBigObjectTag;
            *this << (DWORD)(kBigClassTag | index);
        }
        return;
    }
    size_t nameLength = std::strlen(pClassRef->m_lpszClassName);
    *this << kNewClassTag;
    *this << (WORD)pClassRef->m_wSchema;
    *this << (WORD)nameLength;
    Write(pClassRef->m_lpszClassName, (UINT)nameLength);
    m_storeMap[pClassRef] = NextMapIndex();
}

void CArchive::WriteObject(const CObject* pOb)
{
    CheckStoring();
    if (!pOb) {
        *this << kNullTag;
        return;
    }
    auto known = m_storeMap.find(pOb);
    if (known != m_storeMap.end()) {
        DWORD index = known->second;
        if (index < kBigObjectTag) {
            *this << (WORD)index;
        } else {
            *this << kBigObjectTag;
            *this << index;
        }
        return;
    }
    WriteClass(pOb->GetRuntimeClass());
    // Entered before its data, so that an object reached again from inside itself is written
    // as a reference.
    m_storeMap[pOb] = NextMapIndex();
    const_cast<CObject*>(pOb)->Serialize(*this);
}

const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, DWORD* pObTag)
{
    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == kBigObjectTag)
        *this >> obTag;
    else
        obTag = ((DWORD)(wTag & kClassTag) << 16) | (wTag & ~kClassTag);

    if (!(obTag & kBigClassTag)) {
        *pObTag = obTag; // a reference to an object (0: NULL)
        return nullptr;
    }

    const CRuntimeClass* pClassRef = nullptr;
    if (wTag == kNewClassTag) {
        WORD wSchema, nameLength;
        *this >> wSchema >> nameLength;
        if (nameLength == 0 || nameLength > kMaxClassName)
            Throw(CArchiveException::badClass);
        char name[kMaxClassName + 1];
        ReadExact(name, nameLength);
        name[nameLength] = '\0';
        pClassRef = CRuntimeClass::FromName(name);
        if (!pClassRef || !pClassRef->IsSerializable())
            Throw(CArchiveException::badClass);
        if ((WORD)pClassRef->m_wSchema != wSchema)
            Throw(CArchiveException::badSchema);
        NextMapIndex();
        m_loadArray.push_back(LoadEntry{pClassRef, nullptr});
    } else {
        DWORD index = obTag & ~kBigClassTag;
        if (index == 0 || index >= m_loadArray.size() || !m_loadArray[index].pClass)
            Throw(CArchiveException::badIndex);
        pClassRef = m_loadArray[index].pClass;
    }
    if (pClassRefRequested && !pClassRef->IsDerivedFrom(pClassRefRequested))
        Throw(CArchiveException::badClass);
    return pClassRef;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRefRequested)
{
    CheckLoading();
    DWORD obTag = 0;
    const CRuntimeClass* pClassRef = ReadClass(pClassRefRequested, &obTag);
    if (!pClassRef) {
        if (obTag == 0)
            return nullptr;
        if (obTag >= m_loadArray.size() || !m_loadArray[obTag].pObject)
            Throw(CArchiveException::badIndex);
        CObject* pOb = m_loadArray[obTag].pObject;
        if (pClassRefRequested && !pOb->IsKindOf(pClassRefRequested))
            Throw(CArchiveException::badClass);
        return pOb;
    }
    // The archive owns the new object until its Serialize returns: when that throws (a file cut
    // off inside the object, a value it refuses), the object is deleted, and neither its index
    // nor those of the objects read inside it may be referred to again.
    std::unique_ptr<CObject> pOb(pClassRef->CreateObject());
    NextMapIndex();
    const size_t index = m_loadArray.size();
    m_loadArray.push_back(LoadEntry{nullptr, pOb.get()});
    try {
        pOb->Serialize(*this);
    } catch (...) {
        for (size_t i = index; i < m_loadArray.size(); ++i)
            m_loadArray[i].pObject = nullptr;
        throw;
    }
    return pOb.release();
}

CArchive& operator<<(CArchive& ar, const CObject* pOb)
{
    ar.WriteObject(pOb);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb)
{
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator<<(CArchive& ar, const CString& string)
{
    DWORD length = (DWORD)string.GetLength();
    if (length < 0xFF) {
        ar << (BYTE)length;
    } else if (length < 0xFFFE) {
        ar << (BYTE)0xFF << (WORD)length;
    } else {
        ar << (BYTE)0xFF << (WORD)0xFFFF << length;
    }
    ar.Write(string.GetString(), length);
    return ar;
}

CArchive& operator>>(CArchive& ar, CString& string)
{
    BYTE byLength;
    ar >> byLength;
    DWORD length = byLength;
    if (byLength == 0xFF) {
        WORD wLength;
        ar >> wLength;
        length = wLength;
        if (wLength == 0xFFFE) // the marker of a wide-character text, which we never write
            AfxThrowArchiveException(CArchiveException::badSchema,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath().GetString() : nullptr);
        if (wLength == 0xFFFF)
            ar >> length;
    }
    // Read in pieces, so that a damaged length ends in endOfFile instead of a huge allocation.
    std::string text;
    char piece[4096];
    while (text.size() < length) {
        UINT n = (UINT)std::min<size_t>(sizeof piece, length - text.size());
        if (ar.Read(piece, n) != n)
            AfxThrowArchiveException(CArchiveException::endOfFile,
                                     ar.GetFile() ? ar.GetFile()->GetFilePath().GetString() : nullptr);
        text.append(piece, n);
    }
    string = CString(std::move(text));
    return ar;
}
