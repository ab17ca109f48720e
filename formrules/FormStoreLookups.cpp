// Look-ups of the form store that the form designer, the process forms and the generators call:
// the program class of a data type or an object, and the program type of a word of the
// modelling language.

#include "formrules/FormStore.h"

#include "common/DataTypeClass.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"

#include <vector>

namespace {

// The word matching rows read at most.
constexpr size_t WordRowCapacity = 2000;

struct WordRow
{
    CString useUsedWord;
    CString words;             // "," + Word + ","
    CString considerableWords; // "," + Considerable_Words + ","
};

} // namespace

CString CFormStore::GetDataTypeClassName(CString dataType)
{
    return GetDataTypeClass(dataType);
}

CString CFormStore::GetObjectClassName(long matterId, CString dataType)
{
    if (matterId > 0) {
        CMatterSet matter(theModelDatabase.m_pDatabase);
        CString id;
        matter.m_strFilter = "Matter_ID = " + LongToText(matterId, 10, id);
        matter.Open();
        if (!matter.IsBOF())
            dataType = matter.m_Data_Type;
        matter.Close();
    }
    if (dataType.IsEmpty())
        return CString();
    return GetDataTypeClass(dataType);
}

CString CFormStore::GetWordCppType(CString word)
{
    if (word.IsEmpty())
        return "CString";

    std::vector<WordRow> rows;
    {
        CUserWordMatchingSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Verb = 0";
        set.Open();
        for (; !set.IsEOF() && rows.size() < WordRowCapacity; set.MoveNext())
            rows.push_back({set.m_Use_Used_Word, "," + set.m_Word + ",", "," + set.m_Considerable_Words + ","});
        set.Close();
    }

    // Words with characters beyond ASCII are compared as they stand.
    if (!HasDoubleByteChars(word))
        word.MakeLower();
    const CString key = "," + word + ",";

    const WordRow* match = nullptr;
    for (const WordRow& row : rows)
        if (row.words.Find(key) >= 0) {
            match = &row;
            break;
        }
    if (!match)
        for (const WordRow& row : rows)
            if (row.considerableWords.Find(key) >= 0) {
                match = &row;
                break;
            }
    if (!match)
        return "CString";

    CString typeName = match->useUsedWord;
    typeName.MakeLower();
    CString result = "CString";
    CUserDataTypeDefinitionSet types(theModelDatabase.m_pDatabase);
    types.Open();
    for (; !types.IsEOF(); types.MoveNext()) {
        CString candidate = types.m_Data_Type;
        candidate.MakeLower();
        if (candidate == typeName) {
            result = types.m_Class_Name;
            break;
        }
    }
    types.Close();
    return result;
}
