#pragma once
// CArray: a growable array indexed from 0, the class library's array. The typed arrays
// (CStringArray, CPtrArray, CDWordArray) are this array with their element types. An index out
// of range throws std::out_of_range instead of touching memory outside the array.

#include "platform/core/Object.h"

#include <algorithm>
#include <vector>

template <class TYPE, class ARG_TYPE = const TYPE&>
class CArray : public CObject
{
public:
    CArray() = default;

    int GetSize() const { return (int)m_data.size(); }
    int GetCount() const { return (int)m_data.size(); }
    BOOL IsEmpty() const { return m_data.empty(); }
    int GetUpperBound() const { return (int)m_data.size() - 1; }

    // New elements take the type's initial value (0 or NULL for numbers and pointers). The growth
    // step of the class library only tuned its allocator; it is accepted and ignored.
    void SetSize(int nNewSize, int nGrowBy = -1)
    {
        (void)nGrowBy;
        m_data.resize(nNewSize > 0 ? (size_t)nNewSize : 0);
    }
    void FreeExtra() { m_data.shrink_to_fit(); }
    void RemoveAll() { m_data.clear(); }

    TYPE GetAt(int nIndex) const { return m_data.at(Index(nIndex)); }
    void SetAt(int nIndex, ARG_TYPE newElement) { m_data.at(Index(nIndex)) = newElement; }
    TYPE& ElementAt(int nIndex) { return m_data.at(Index(nIndex)); }
    const TYPE& ElementAt(int nIndex) const { return m_data.at(Index(nIndex)); }
    TYPE& operator[](int nIndex) { return ElementAt(nIndex); }
    TYPE operator[](int nIndex) const { return GetAt(nIndex); }
    // The elements in one block; valid until the array changes size.
    TYPE* GetData() { return m_data.data(); }
    const TYPE* GetData() const { return m_data.data(); }

    // Sets an element, growing the array first when nIndex lies past its end.
    void SetAtGrow(int nIndex, ARG_TYPE newElement)
    {
        if (nIndex >= GetSize())
            SetSize(nIndex + 1);
        SetAt(nIndex, newElement);
    }
    // Appends an element; returns its index.
    int Add(ARG_TYPE newElement)
    {
        m_data.push_back(TYPE(newElement));
        return GetUpperBound();
    }
    // Appends every element of the other array; returns the index of the first one added.
    int Append(const CArray& src)
    {
        int old = GetSize();
        std::vector<TYPE> copy(src.m_data); // src may be this array
        m_data.insert(m_data.end(), copy.begin(), copy.end());
        return old;
    }
    void Copy(const CArray& src)
    {
        if (&src != this)
            m_data = src.m_data;
    }

    // Inserts nCount copies of an element before nIndex; an index past the end grows the array
    // with initial values up to it first.
    void InsertAt(int nIndex, ARG_TYPE newElement, int nCount = 1)
    {
        if (nIndex < 0 || nCount <= 0)
            return;
        TYPE value(newElement); // newElement may refer into this array
        if (nIndex > GetSize())
            SetSize(nIndex);
        m_data.insert(m_data.begin() + nIndex, (size_t)nCount, value);
    }
    void InsertAt(int nStartIndex, CArray* pNewArray)
    {
        if (nStartIndex < 0 || !pNewArray || pNewArray->IsEmpty())
            return;
        std::vector<TYPE> copy(pNewArray->m_data);
        if (nStartIndex > GetSize())
            SetSize(nStartIndex);
        m_data.insert(m_data.begin() + nStartIndex, copy.begin(), copy.end());
    }
    // Removes nCount elements from nIndex; a range reaching past the end stops at the end.
    void RemoveAt(int nIndex, int nCount = 1)
    {
        if (nIndex < 0 || nIndex >= GetSize() || nCount <= 0)
            return;
        int n = std::min(nCount, GetSize() - nIndex);
        m_data.erase(m_data.begin() + nIndex, m_data.begin() + nIndex + n);
    }

private:
    static size_t Index(int nIndex) { return nIndex < 0 ? (size_t)-1 : (size_t)nIndex; }

    std::vector<TYPE> m_data;
};
