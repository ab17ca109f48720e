#pragma once
// Small services of the object and process phases of the model preparation.

#include "model/GenMatterRecord.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <unordered_map>
#include <vector>

class CObList;

// A read-only view of the records of a list, in list order. The records it shows stay as they
// were when it was made, also when the list changes later; copying a view copies no records.
class CRecordView
{
public:
    using Records = std::vector<CGenMatterRecord*>;
    using const_iterator = Records::const_iterator;
    using iterator = const_iterator;
    using value_type = CGenMatterRecord*;

    CRecordView() = default;
    explicit CRecordView(std::shared_ptr<const Records> records) : m_records(std::move(records)) {}

    const_iterator begin() const { return Get().begin(); }
    const_iterator end() const { return Get().end(); }
    size_t size() const { return Get().size(); }
    bool empty() const { return Get().empty(); }
    CGenMatterRecord* operator[](size_t index) const { return Get()[index]; }
    CGenMatterRecord* front() const { return Get().front(); }
    CGenMatterRecord* back() const { return Get().back(); }
    // A vector of its own, for a caller that changes it.
    explicit operator Records() const { return Get(); }
    Records ToVector() const { return Get(); }

private:
    const Records& Get() const
    {
        static const Records none;
        return m_records ? *m_records : none;
    }
    std::shared_ptr<const Records> m_records;
};

// The records of a list, in list order (none for a null list).
CRecordView RecordsOf(CObList* pList);

// While one lives, RecordsOf gives the records of the lists it was made with from a copy taken
// once instead of walking the list again at every call: a writing run reads the model's lists
// over and over for every form, item and table while none of them changes. A list whose count,
// head or tail has changed since is walked again (and its copy renewed). The lists must outlive
// it; one lives at a time.
class CRecordListSnapshots
{
public:
    explicit CRecordListSnapshots(std::initializer_list<CObList*> lists);
    ~CRecordListSnapshots();
    CRecordListSnapshots(const CRecordListSnapshots&) = delete;
    CRecordListSnapshots& operator=(const CRecordListSnapshots&) = delete;
};

// The first record in list order of every value of one number (number 1 unless told). The pairs
// stand sorted by value in one block, so that an index of the model's objects costs no allocation
// per record.
class CFirstRecordIndex
{
public:
    template <class RecordRange>
    explicit CFirstRecordIndex(const RecordRange& records, long CGenMatterRecord::*key = &CGenMatterRecord::m_nNumber1)
    {
        if constexpr (requires { records.size(); })
            m_first.reserve(records.size());
        for (CGenMatterRecord* record : records)
            m_first.emplace_back(record->*key, record);
        // Sorted stably, the first record of each value comes first among its equals and stays.
        std::stable_sort(m_first.begin(), m_first.end(),
                         [](const Entry& a, const Entry& b) { return a.first < b.first; });
        m_first.erase(std::unique(m_first.begin(), m_first.end(),
                                  [](const Entry& a, const Entry& b) { return a.first == b.first; }),
                      m_first.end());
    }
    CGenMatterRecord* Find(long value) const
    {
        auto found = std::lower_bound(m_first.begin(), m_first.end(), value,
                                      [](const Entry& entry, long v) { return entry.first < v; });
        return found == m_first.end() || found->first != value ? nullptr : found->second;
    }

private:
    using Entry = std::pair<long, CGenMatterRecord*>;
    std::vector<Entry> m_first;
};

// The key kind of a member from its data type and code type: 1, 2, 4 for text, int and long
// keys, 32 and 64 for automatic int and long keys, plus 256, 512 or 1024 for a table of objects,
// processes or actors.
long KeyKind(const CString& dataType, const CString& codeType);

// The member kind from the data type: 1 label or group box, 2 button, 4 form, 8 dialog, 16 web
// form, 32 web page, 256 folder, 0 anything else.
long MemberKind(const CString& dataType);
