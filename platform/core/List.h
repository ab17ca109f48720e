#pragma once
// CList: a doubly linked list walked with POSITION cursors, the class library's list. The typed
// lists (CObList, CPtrList, CStringList) are this list with their element types. A list holds
// its elements by value; a list of pointers never deletes what they point to: owners do.

#include "platform/core/Object.h"

template <class TYPE, class ARG_TYPE = const TYPE&>
class CList : public CObject
{
protected:
    struct CNode
    {
        CNode* pNext;
        CNode* pPrev;
        TYPE data;
    };

public:
    // The block size of the class library only tuned its allocator; it is accepted and ignored.
    explicit CList(int nBlockSize = 10) { (void)nBlockSize; }
    ~CList() override { RemoveAll(); }

    int GetCount() const { return m_nCount; }
    int GetSize() const { return m_nCount; }
    BOOL IsEmpty() const { return m_nCount == 0; }

    // The list must not be empty.
    TYPE& GetHead() { return m_pNodeHead->data; }
    const TYPE& GetHead() const { return m_pNodeHead->data; }
    TYPE& GetTail() { return m_pNodeTail->data; }
    const TYPE& GetTail() const { return m_pNodeTail->data; }

    // Removes the first (last) element and returns it; the list must not be empty.
    TYPE RemoveHead()
    {
        CNode* node = m_pNodeHead;
        TYPE value = node->data;
        FreeNode(node);
        return value;
    }
    TYPE RemoveTail()
    {
        CNode* node = m_pNodeTail;
        TYPE value = node->data;
        FreeNode(node);
        return value;
    }

    POSITION AddHead(ARG_TYPE newElement) { return InsertBefore(GetHeadPosition(), newElement); }
    POSITION AddTail(ARG_TYPE newElement) { return InsertAfter(GetTailPosition(), newElement); }
    // Adds every element of the other list, keeping their order, before the head (after the
    // tail). A list may be added to itself: the elements it held before are added once.
    void AddHead(CList* pNewList)
    {
        int n = pNewList->m_nCount;
        CNode* node = pNewList->m_pNodeTail;
        for (int i = 0; i < n; ++i, node = node->pPrev)
            AddHead(node->data);
    }
    void AddTail(CList* pNewList)
    {
        int n = pNewList->m_nCount;
        CNode* node = pNewList->m_pNodeHead;
        for (int i = 0; i < n; ++i, node = node->pNext)
            AddTail(node->data);
    }

    void RemoveAll()
    {
        while (m_pNodeHead)
            FreeNode(m_pNodeHead);
    }

    POSITION GetHeadPosition() const { return ToPosition(m_pNodeHead); }
    POSITION GetTailPosition() const { return ToPosition(m_pNodeTail); }
    // Returns the element at rPosition and moves rPosition to the next (previous) one, NULL
    // past the end.
    TYPE& GetNext(POSITION& rPosition)
    {
        CNode* node = ToNode(rPosition);
        rPosition = ToPosition(node->pNext);
        return node->data;
    }
    const TYPE& GetNext(POSITION& rPosition) const
    {
        CNode* node = ToNode(rPosition);
        rPosition = ToPosition(node->pNext);
        return node->data;
    }
    TYPE& GetPrev(POSITION& rPosition)
    {
        CNode* node = ToNode(rPosition);
        rPosition = ToPosition(node->pPrev);
        return node->data;
    }
    const TYPE& GetPrev(POSITION& rPosition) const
    {
        CNode* node = ToNode(rPosition);
        rPosition = ToPosition(node->pPrev);
        return node->data;
    }

    TYPE& GetAt(POSITION position) { return ToNode(position)->data; }
    const TYPE& GetAt(POSITION position) const { return ToNode(position)->data; }
    void SetAt(POSITION pos, ARG_TYPE newElement) { ToNode(pos)->data = newElement; }
    void RemoveAt(POSITION position) { FreeNode(ToNode(position)); }

    // Inserting before (after) a NULL position inserts at the head (tail).
    POSITION InsertBefore(POSITION position, ARG_TYPE newElement)
    {
        CNode* next = ToNode(position);
        CNode* prev = next ? next->pPrev : nullptr;
        if (!next) {
            next = m_pNodeHead;
            prev = nullptr;
        }
        return ToPosition(Link(prev, next, newElement));
    }
    POSITION InsertAfter(POSITION position, ARG_TYPE newElement)
    {
        CNode* prev = ToNode(position);
        CNode* next = prev ? prev->pNext : nullptr;
        if (!prev) {
            prev = m_pNodeTail;
            next = nullptr;
        }
        return ToPosition(Link(prev, next, newElement));
    }

    // The first element equal to searchValue after startAfter (from the head when NULL), or NULL.
    POSITION Find(ARG_TYPE searchValue, POSITION startAfter = nullptr) const
    {
        CNode* node = startAfter ? ToNode(startAfter)->pNext : m_pNodeHead;
        for (; node; node = node->pNext)
            if (node->data == searchValue)
                return ToPosition(node);
        return nullptr;
    }
    // The position of the element at a zero-based index, or NULL when out of range.
    POSITION FindIndex(int nIndex) const
    {
        if (nIndex < 0 || nIndex >= m_nCount)
            return nullptr;
        CNode* node = m_pNodeHead;
        while (nIndex-- > 0)
            node = node->pNext;
        return ToPosition(node);
    }

private:
    static POSITION ToPosition(CNode* node) { return reinterpret_cast<POSITION>(node); }
    static CNode* ToNode(POSITION position) { return reinterpret_cast<CNode*>(position); }

    CNode* Link(CNode* prev, CNode* next, ARG_TYPE newElement)
    {
        CNode* node = new CNode{next, prev, TYPE(newElement)};
        if (prev)
            prev->pNext = node;
        else
            m_pNodeHead = node;
        if (next)
            next->pPrev = node;
        else
            m_pNodeTail = node;
        ++m_nCount;
        return node;
    }

    void FreeNode(CNode* node)
    {
        if (node->pPrev)
            node->pPrev->pNext = node->pNext;
        else
            m_pNodeHead = node->pNext;
        if (node->pNext)
            node->pNext->pPrev = node->pPrev;
        else
            m_pNodeTail = node->pPrev;
        --m_nCount;
        delete node;
    }

    CNode* m_pNodeHead = nullptr;
    CNode* m_pNodeTail = nullptr;
    int m_nCount = 0;
};
