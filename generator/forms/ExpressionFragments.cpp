// Text operations of the form generators on the expressions they write: the processes a list text
// runs, the order of reset definitions, conversions applied to their own inverse, and item
// references turned into the generated program's variables.

#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "generator/forms/UserFunctionCalls.h"

#include "common/LabelText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "common/NameTidy.h"
#include "model/GenMatterRecord.h"
#include "generator/ObjectRecords.h"

#include <algorithm>
#include <cctype>
#include <cstring>

void CCodeGenerator::CollectProcessReferences(CString text, CString* processBlock, CObList* processList,
                                              CObList* objectList, CString* includeText)
{
    text.TrimLeft();
    if (text.IsEmpty())
        return;
    // The process classes: the process, the object whose class holds it and the class.
    CRecordView processes = RecordsOf(processList);
    for (int at; (at = text.Find("::")) >= 0;) {
        CString prefix = text.Left(at);
        text = text.Mid(at + 2);
        int digits = prefix.GetLength();
        while (digits > 0 && std::isdigit((unsigned char)prefix[digits - 1]))
            --digits;
        const CString idText = prefix.Mid(digits);
        if (idText.IsEmpty())
            continue;
        const long id = TextToLong(idText);
        CString name, programmingName;
        {
            CProcessSet process(theModelDatabase.m_pDatabase);
            process.m_strFilter = "Process_ID = " + idText;
            process.Open();
            if (!process.IsEOF()) {
                name = process.m_Name;
                programmingName = process.m_Programming_Name;
            }
            process.Close();
        }
        CGenMatterRecord* placed = nullptr;
        for (CGenMatterRecord* record : processes)
            if (ProcessClassIdOf(*record) == id) {
                placed = record;
                break;
            }
        if (!placed)
            continue;
        *processBlock += name + "; " + idText + "; " + programmingName + "; " + ProcessClassNameOf(*placed) + ";\r\n ";
        if (ProcessClassObjectIdOf(*placed) <= -1)
            continue;
        for (CGenMatterRecord* object : RecordsOf(objectList))
            if (ObjectIdOf(*object) == ProcessClassObjectIdOf(*placed)) {
                const CString line = "#include \"" + ObjectNameOf(*object) + ".h\"";
                if (includeText->Find(line) < 0)
                    *includeText += line + "\r\n";
                break;
            }
    }
}

namespace {

constexpr int kSortReferenceField = 6;

// Whether the reference field of one row names the other row: ":" and its name, not continued by
// a digit; only the first occurrence counts.
BOOL RefersTo(const std::vector<CString>& row, const std::vector<CString>& other, int nameField)
{
    const CString needle = ":" + other[nameField];
    const CString& field = row[kSortReferenceField];
    const int at = field.Find(needle);
    if (at < 0)
        return FALSE;
    const int after = at + needle.GetLength();
    return after >= field.GetLength() || !std::isdigit((unsigned char)field[after]);
}

} // namespace

CString CCodeGenerator::SortDefinitionsByReference(CString& block)
{
    return SortRowsByReference(block, 11, 3);
}

CString SortRowsByReference(CString& block, int kSortFields, int nameField)
{
    CString header;
    const int close = block.Find(')');
    if (close >= 0) {
        header = block.Left(close + 1);
        block = block.Mid(close + 1);
    }
    block.TrimLeft();
    std::vector<std::vector<CString>> rows;
    while (!block.IsEmpty() && block.Find(';') >= 0) {
        std::vector<CString> row;
        for (int f = 0; f < kSortFields; ++f) {
            const int at = block.Find(';');
            row.push_back(at < 0 ? block : block.Left(at));
            block = at < 0 ? CString() : block.Mid(at + 1);
            block.TrimLeft();
        }
        rows.push_back(row);
    }
    const size_t count = rows.size();
    size_t i = 0;
    for (size_t run = 0; run < count && i < count; ++run) {
        size_t j = i + 1;
        while (j < count && !RefersTo(rows[i], rows[j], nameField))
            ++j;
        if (j < count)
            std::rotate(rows.begin() + i, rows.begin() + i + 1, rows.begin() + j + 1);
        else
            ++i;
    }
    block = header + "\r\n";
    for (const std::vector<CString>& row : rows) {
        for (int f = 0; f < kSortFields - 1; ++f)
            block += row[f] + ";  ";
        block += row[kSortFields - 1] + ";\r\n";
    }
    return block;
}

namespace {

struct InversePair
{
    const char* outer;
    const char* inner;
};

// For each type: method and macro outer forms around method and macro inner forms.
const std::vector<InversePair>& InversePairs()
{
    static const std::vector<InversePair> pairs = [] {
        struct Forms
        {
            const char *methodOuter, *macroOuter, *methodInner, *macroInner;
        };
        static const Forms kTypes[] = {
            {"theCnv.Double_To_String", "DOUBLE_TO_STRING", "theCnv.String_To_Double", "_STRING_TO_DOUBLE"},
            {"theCnv.Long_To_String", "LONG_TO_STRING", "theCnv.String_To_Long", "_STRING_TO_LONG"},
            {"theCnv.Integer_To_String", "INTEGER_TO_STRING", "theCnv.String_To_Integer", "_STRING_TO_INTEGER"},
            {"theCnv.Char_To_String", "CHAR_TO_STRING", "theCnv.String_To_Char", "_STRING_TO_CHAR"},
            {"theCnv.BOOL_To_String", "BOOL_TO_STRING", "theCnv.String_To_BOOL", "_STRING_TO_BOOL"},
            {"theCnv.DateTime_To_String", "DATETIME_TO_STRING", "theCnv.String_To_DateTime", "_STRING_TO_DATETIME"},
        };
        std::vector<InversePair> all;
        for (const Forms& forms : kTypes) {
            all.push_back({forms.methodOuter, forms.methodInner});
            all.push_back({forms.methodOuter, forms.macroInner});
            all.push_back({forms.macroOuter, forms.methodInner});
            all.push_back({forms.macroOuter, forms.macroInner});
        }
        return all;
    }();
    return pairs;
}

// A character of a qualified name: an identifier character or the "." between its parts.
BOOL IsQualifiedNameChar(char c)
{
    return IsIdentifierChar(c) || c == '.';
}

// The text with the conversion whose "(" is at p removed, when it is applied to its own inverse
// and the inner call's ")" is followed at once by the outer one's.
BOOL RemoveInverseAt(CString& text, int p)
{
    int start = p;
    while (start > 0 && IsQualifiedNameChar(text[start - 1]))
        --start;
    if (start == p)
        return FALSE;
    const CString outer = text.Mid(start, p - start);
    CString rest = text.Mid(p + 1);
    rest.TrimLeft();
    for (const InversePair& pair : InversePairs()) {
        const int innerLength = (int)strlen(pair.inner);
        if (outer != pair.outer || rest.Left(innerLength) != pair.inner)
            continue;
        CString argument = rest.Mid(innerLength + 1);
        argument.TrimRight();
        int depth = 0;
        for (int pos = 0;;) {
            const int open = argument.Find('(', pos);
            const int closing = argument.Find(')', pos);
            const int both = argument.Find("))", pos);
            if (open < 0 && closing < 0)
                return FALSE;
            if (open >= 0 && (closing < 0 || open < closing)) {
                ++depth;
                pos = open + 1;
                continue;
            }
            if (--depth == -1) {
                if (closing != both)
                    return FALSE;
                text = text.Left(start) + argument.Left(closing) + argument.Mid(closing + 2);
                return TRUE;
            }
            pos = closing + 1;
        }
    }
    return FALSE;
}

} // namespace

void CCodeGenerator::RemoveInverseConversions(CString& text)
{
    RemoveInverseConversionPairs(text);
}

void RemoveInverseConversionPairs(CString& text)
{
    for (int p = text.Find('('); p >= 0;)
        p = RemoveInverseAt(text, p) ? text.Find('(') : text.Find('(', p + 1);
}

void CCodeGenerator::ResolveItemReferenceList(const CString& text, CString* valueText, CString* typeText,
                                              CObList* objects)
{
    ResolveItemMemberReferenceList(text, valueText, typeText, objects, CString());
}

void CCodeGenerator::ResolveItemMemberReferenceList(const CString& text, CString* valueText, CString* typeText,
                                                    CObList* objects, CString objectName)
{
    // One entry more than the references a value text may hold, so that a fuller one is seen.
    constexpr int kCapacity = 101;
    std::vector<CString> literals(kCapacity), names(kCapacity);
    std::vector<long> ids(kCapacity);
    int scratch = 0, count = 0;
    SplitLabelList(scratch, text, literals.data(), names.data(), ids.data(), count, kCapacity);
    if (count == 0 || count >= kCapacity - 1) {
        // No reference (or more than a value text holds): a constant.
        *valueText = text;
        if (IsIntegerText(text))
            *typeText = "long";
        else if (IsNumberText(text))
            *typeText = "double";
        else if (text == "TRUE" || text == "FALSE")
            *typeText = "BOOL";
        return;
    }
    std::vector<CString> variables(count);
    std::vector<bool> resolved(count, false);
    int open = count;
    for (CGenMatterRecord* object : RecordsOf(objects)) {
        if (open == 0)
            break;
        for (int i = 0; i < count; ++i)
            if (!resolved[i] && ids[i] == ObjectIdOf(*object)) {
                variables[i] = ObjectNameOf(*object) + "_" + IntToText((int)ids[i]);
                *typeText = ObjectClassNameOf(*object);
                resolved[i] = true;
                --open;
            }
    }
    CString result;
    for (int i = 0; i < count; ++i) {
        result += literals[i];
        if (!objectName.IsEmpty())
            result += "_" + objectName + ".";
        result += variables[i];
    }
    *valueText = result + literals[count];
}
