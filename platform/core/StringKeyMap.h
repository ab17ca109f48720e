#pragma once
// CStringKeyMap: the hash map from texts to values behind CMapStringToOb and CMapStringToString.
// Keys compare bytewise (case matters). Walking the map (GetStartPosition, GetNextAssoc) visits
// the entries in hash order: bucket by bucket of a fixed table of 17 buckets, the newest entry of
// a bucket first. That order depends only on the keys and the order they were added, never on
// addresses or the library, so walks are the same on every run.

#include "platform/core/Object.h"
#include "platform/core/String.h"

#include <vector>

template <class VALUE, class ARG_VALUE>
class CStringKeyMap : public CObject
{
public:
    CStringKeyMap() = default;
    ~CStringKeyMap() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // TRUE and the value when the key is present.
    BOOL Lookup(LPCTSTR key, VALUE& rValue) const
    {
        CAssoc* assoc = Find(key);
        if (!assoc)
            return FALSE;
        rValue = assoc->value;
        return TRUE;
    }
    // The value of the key, added with the type's initial value when absent.
    VALUE& operator[](LPCTSTR key)
    {
        CAssoc* assoc = Find(key);
        if (!assoc) {
            if (m_buckets.empty())
                m_buckets.assign(m_nHashTableSize, nullptr);
            UINT bucket = HashKey(key) % m_nHashTableSize;
            assoc = new CAssoc{m_buckets[bucket], CString(key), VALUE()};
            m_buckets[bucket] = assoc;
            ++m_nCount;
        }
        return assoc->value;
    }
    void SetAt(LPCTSTR key, ARG_VALUE newValue) { (*this)[key] = newValue; }
    // Sets the number of buckets (17 unless set) for a map that will hold many entries; only an
    // empty map takes it. Walks then go bucket by bucket of the new table.
    void InitHashTable(UINT hashSize, BOOL bAllocNow = TRUE)
    {
        (void)bAllocNow;
        if (m_nCount == 0 && hashSize > 0) {
            m_buckets.clear();
            m_nHashTableSize = hashSize;
        }
    }
    // FALSE when the key was not present.
    BOOL RemoveKey(LPCTSTR key)
    {
        if (m_buckets.empty())
            return FALSE;
        CAssoc** link = &m_buckets[HashKey(key) % m_nHashTableSize];
        for (; *link; link = &(*link)->pNext) {
            if ((*link)->key == (key ? key : "")) {
                CAssoc* gone = *link;
                *link = gone->pNext;
                delete gone;
                --m_nCount;
                return TRUE;
            }
        }
        return FALSE;
    }
    void RemoveAll()
    {
        for (CAssoc*& head : m_buckets)
            while (head) {
                CAssoc* next = head->pNext;
                delete head;
                head = next;
            }
        m_buckets.clear();
        m_nCount = 0;
    }

    // NULL for an empty map, else the position before the first entry.
    POSITION GetStartPosition() const { return m_nCount == 0 ? nullptr : BEFORE_START_POSITION; }
    // Gives the entry after rNextPosition and moves it on; NULL after the last entry. The entry
    // just given may be removed before the next call.
    void GetNextAssoc(POSITION& rNextPosition, CString& rKey, VALUE& rValue) const
    {
        CAssoc* assoc = reinterpret_cast<CAssoc*>(rNextPosition);
        if (rNextPosition == BEFORE_START_POSITION)
            assoc = FirstFrom(0);
        rKey = assoc->key;
        rValue = assoc->value;
        CAssoc* next = assoc->pNext;
        if (!next)
            next = FirstFrom(HashKey(assoc->key) % m_nHashTableSize + 1);
        rNextPosition = reinterpret_cast<POSITION>(next);
    }

private:
    UINT m_nHashTableSize = 17;

    struct CAssoc
    {
        CAssoc* pNext;
        CString key;
        VALUE value;
    };

    // The hash of the double-byte build: each byte taken as a signed char, so texts with bytes
    // above 127 fall into the same buckets as they always did.
    static UINT HashKey(LPCTSTR key)
    {
        UINT hash = 0;
        for (const char* p = key ? key : ""; *p; ++p)
            hash = (hash << 5) + hash + (UINT)(int)(signed char)*p;
        return hash;
    }

    CAssoc* Find(LPCTSTR key) const
    {
        if (m_buckets.empty())
            return nullptr;
        for (CAssoc* assoc = m_buckets[HashKey(key) % m_nHashTableSize]; assoc; assoc = assoc->pNext)
            if (assoc->key == (key ? key : ""))
                return assoc;
        return nullptr;
    }

    CAssoc* FirstFrom(UINT bucket) const
    {
        for (; bucket < m_buckets.size(); ++bucket)
            if (m_buckets[bucket])
                return m_buckets[bucket];
        return nullptr;
    }

    std::vector<CAssoc*> m_buckets;
    int m_nCount = 0;
};
