// Data references in rule texts: a name, ":" and an item id (Amount:57), a table column written
// as table, "::" and column name, and a user function written as its name, ":" and "(".

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/TextScan.h"
#include "common/UserReport.h"
#include "platform/db/SqlQuote.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstring>
#include <set>
#include <vector>

namespace {

// The characters that end a name when the text is read backwards from a reference's colon.
bool EndsName(char c)
{
    // Bytes of characters beyond ASCII are name characters: a Chinese name is taken whole.
    if ((unsigned char)c < 0x20)
        return true;
    return c != '\0' && std::strchr("+-*/%^!~&|\\=<>()[]{},;", c) != nullptr;
}

// The SubMatter_ID of the form's rows; with bNativeOnly only those of elements native to the page
// (an item that stands for itself).
std::set<long> ReadFormItems(long formId, bool bNativeOnly)
{
    std::set<long> ids;
    CFormSubMatterSet rows(theModelDatabase.m_pDatabase);
    rows.m_strFilter = "FormingMatter_ID = " + IntToText((int)formId);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        if (!bNativeOnly || rows.m_SubMatter_ID == rows.m_Web_SubMatter_ID)
            ids.insert(rows.m_SubMatter_ID);
    }
    rows.Close();
    return ids;
}

// The user function most like the name (compared in upper case); the name as written when the
// model has no user function.
CString NearestUserFunction(const CString& written)
{
    CString name = written;
    name.MakeUpper();
    CString kept;
    bool bKept = false;
    int best = -1;
    CUser_Function_Type_DefinitionSet functions(theModelDatabase.m_pDatabase);
    functions.Open();
    for (; !functions.IsEOF(); functions.MoveNext()) {
        const int likeness = NamesLookAlike(functions.m_Function_Name, name);
        if (functions.m_Function_Name == name || likeness > best) {
            kept = functions.m_Function_Name;
            bKept = true;
            best = likeness;
        }
    }
    functions.Close();
    return bKept ? kept : written;
}

// The column name followed by ":" and the id of each column of that name in the database table
// named; FALSE when the table is none or has no such column.
bool BindTableColumn(const CString& reference, CString& bound)
{
    const int nScope = reference.Find("::");
    CString table = reference.Left(nScope), column = reference.Mid(nScope + 2);
    table.Trim();
    column.Trim();
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    CMatterSet tableSet(pDatabase);
    tableSet.m_strFilter = "Name = '" + SqlQuote(table) + "' AND Data_Type = 'Database Table'";
    tableSet.Open();
    const bool bTable = !tableSet.IsEOF();
    const long nTable = bTable ? tableSet.m_Matter_ID : -1;
    tableSet.Close();
    // A name that is no database table has no columns to bind to.
    if (!bTable)
        return false;

    std::set<long> columns;
    CMatterSubMatterSet members(pDatabase);
    members.m_strFilter = "Matter_ID = " + IntToText((int)nTable);
    members.Open();
    for (; !members.IsEOF(); members.MoveNext())
        columns.insert(members.m_SubMatter_ID);
    members.Close();

    bound = column;
    bool bMatched = false;
    CMatterSet named(pDatabase);
    named.m_strFilter = "Name = '" + SqlQuote(column) + "'";
    named.Open();
    for (; !named.IsEOF(); named.MoveNext()) {
        if (columns.count(named.m_Matter_ID) > 0) {
            bound += ":" + IntToText((int)named.m_Matter_ID);
            bMatched = true;
        }
    }
    named.Close();
    return bMatched;
}

// The name and id of the form's item for a plain name: the item of that name, else the item most
// like it. Without any item of the form in the model the designer is told, and the id is -1.
CString BindFormItem(const CString& name, const std::set<long>& formItems)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    CMatterSet named(pDatabase);
    named.m_strFilter = "Name = '" + SqlQuote(name) + "'";
    named.Open();
    for (; !named.IsEOF(); named.MoveNext()) {
        if (formItems.count(named.m_Matter_ID) > 0) {
            const CString bound = name + ":" + IntToText((int)named.m_Matter_ID);
            named.Close();
            return bound;
        }
    }
    named.Close();

    bool bCandidate = false;
    CString candidateName;
    long nCandidate = -1;
    int best = -1;
    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        if (formItems.count(objects.m_Matter_ID) == 0)
            continue;
        const int likeness = NamesLookAlike(objects.m_Name, name);
        if (!bCandidate || objects.m_Name == name || likeness > best) {
            bCandidate = true;
            candidateName = objects.m_Name;
            nCandidate = objects.m_Matter_ID;
            best = std::max(best, likeness);
        }
    }
    objects.Close();
    if (bCandidate)
        return candidateName + ":" + IntToText((int)nCandidate);

    TellUser("The data (name = '" + name +
                      "') in left side of rule/reset_value does not exist in current loading web page!\n"
                      "Please add this data in web form or delete this rule/reset_value.",
                  MB_OK);
    // The name stays, so that the designer still sees what the rule referred to.
    return name + ":-1";
}

// One reference of a text, as SplitDataReference gives it.
struct DataReference
{
    CString prefix, name, idText, rest;
    int callFlag = 0;
    long id = -1;
};

DataReference SplitReference(const CString& text)
{
    DataReference r;
    theModelService.SplitDataReference(text, r.prefix, r.callFlag, r.name, r.idText, r.id, r.rest);
    return r;
}

} // namespace

void CModelService::SplitDataReference(CString text, CString& prefix, int& callFlag, CString& name, CString& idText,
                                       long& id, CString& rest)
{
    prefix.Empty();
    name.Empty();
    idText.Empty();
    rest.Empty();
    callFlag = 0;
    id = -1;

    // The first colon that is not part of a "::".
    int nColon = -1;
    for (int nFrom = 0;;) {
        nColon = text.Find(':', nFrom);
        if (nColon < 0)
            return;
        if (nColon != text.Find("::", nFrom))
            break;
        nFrom = nColon + 2;
    }

    CString head = text.Left(nColon);
    head.TrimRight();
    const CString tail = text.Mid(nColon + 1);
    CString call = tail;
    call.TrimLeft();
    if (call.Left(1) == "(")
        callFlag = 1;

    int nStart = head.GetLength();
    while (nStart > 0 && !EndsName(head[nStart - 1]))
        nStart--;
    prefix = head.Left(nStart);
    name = head.Mid(nStart);
    if (!prefix.IsEmpty() && name.Left(1) == " " && name.Find('\n') < 0) {
        prefix += " ";
        name.TrimLeft();
    }
    name.TrimRight();

    int nDigits = 0;
    while (nDigits < tail.GetLength() && tail[nDigits] >= '0' && tail[nDigits] <= '9')
        nDigits++;
    idText = tail.Left(nDigits);
    rest = tail.Mid(nDigits);
    // Digits beyond an id's length give no id rather than an overflow.
    CString number = idText;
    if (!number.IsEmpty() && IsIdText(number))
        id = TextToLong(number);
}

int CModelService::CheckRuleDataOnWebPage(CString& text, long formId)
{
    CString work = text;
    text.Empty();
    std::set<long> formItems;
    bool bFormItemsRead = false;
    for (;;) {
        const DataReference r = SplitReference(work);
        if (r.name.IsEmpty()) {
            text += work;
            return 1;
        }
        text += r.prefix;
        if (r.callFlag) {
            // The reference continues with "(" right after the function's name.
            text += NearestUserFunction(r.name);
        } else if (r.name.Find("::") >= 0) {
            CString bound;
            if (!BindTableColumn(r.name, bound)) {
                text.Empty();
                return 0;
            }
            text += bound;
        } else {
            if (!bFormItemsRead) {
                formItems = ReadFormItems(formId, false);
                bFormItemsRead = true;
            }
            text += BindFormItem(r.name, formItems);
        }
        work = r.rest;
    }
}

void CModelService::GetItemPathName(CString& text, long formId)
{
    const std::set<long> nativeItems = ReadFormItems(formId, true);
    CString work = text;
    text.Empty();
    for (;;) {
        const DataReference r = SplitReference(work);
        if (r.idText.IsEmpty()) {
            // A reference without id, such as a call, ends the rewriting.
            text += work;
            return;
        }
        text += r.prefix;
        if (nativeItems.count(r.id) == 0) {
            CMatterSubMatterSet owners(theModelDatabase.m_pDatabase);
            owners.m_strFilter = "SubMatter_ID = " + IntToText((int)r.id);
            owners.Open();
            const bool bOwner = !owners.IsEOF() && owners.m_Matter_ID != formId;
            const long nOwner = bOwner ? owners.m_Matter_ID : -1;
            owners.Close();
            if (bOwner) {
                CMatterSet owner(theModelDatabase.m_pDatabase);
                owner.m_strFilter = "Matter_ID = " + IntToText((int)nOwner);
                owner.Open();
                if (!owner.IsEOF())
                    text += owner.m_Name + "::";
                owner.Close();
            }
        }
        text += r.name + ":";
        work = r.rest;
    }
}
