#include "common/LabelText.h"

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextConversions.h"
#include "platform/core/AsciiChars.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <vector>

namespace {

// Name characters of labels: ASCII letters, digits, "_" and blank.
BOOL IsLabelNameChar(char ch)
{
    return IsIdentifierChar(ch) || ch == ' ';
}

// Name characters with the bytes of non-ASCII characters, for names typed in Chinese.
BOOL IsWideLabelNameChar(char ch)
{
    return IsLabelNameChar(ch) || (unsigned char)ch > 127;
}

// The start of the run of name characters that ends at nEnd, not reaching before nFloor.
template <typename IsNameChar>
int NameRunStart(const CString& text, int nEnd, IsNameChar isNameChar, int nFloor = 0)
{
    while (nEnd > nFloor && isNameChar(text[nEnd - 1]))
        --nEnd;
    return nEnd;
}

// The end of the run of digits that starts at nPos.
int DigitRunEnd(const CString& text, int nPos)
{
    while (IsAsciiDigit(text[nPos]))
        ++nPos;
    return nPos;
}

const char kFullWidthColon[] = "\xEF\xBC\x9A";
const char kFullWidthSemicolon[] = "\xEF\xBC\x9B";

// The walk shared by the two id collectors: calls add with the digits of every label.
template <typename Add>
void WalkLabelIds(CString text, Add add)
{
    for (int colon; (colon = text.Find(':')) >= 0;) {
        text = text.Mid(colon + 1);
        text.TrimLeft();
        if (text.IsEmpty())
            break;
        int digits = DigitRunEnd(text, 0);
        if (digits > 0) {
            if (!add(text.Left(digits)))
                break;
            text = text.Mid(digits + 1);
        } else {
            // A "::" is passed over with the character after it.
            text = text.Mid(text[0] == ':' ? 2 : 1);
        }
    }
}

} // namespace

int FindOutsideQuotes(const CString& text, const CString& name)
{
    int found = text.Find(name);
    if (found < 0)
        return -1;
    if (name.IsEmpty() || (text.Find('"') < 0 && text.Find('\'') < 0))
        return found;
    bool inside = false;
    for (int quote = text.Find('"'); quote >= 0; quote = text.Find('"', quote + 1)) {
        if (quote > 0 && text[quote - 1] == '\\')
            continue;
        if (!inside) {
            if (found + name.GetLength() <= quote)
                return found;
            inside = true;
        } else {
            inside = false;
            if (quote >= found) {
                // The occurrence lay inside this string: look again after it.
                found = text.Find(name, quote + 1);
                if (found < 0)
                    return -1;
            }
        }
    }
    return found;
}

void SplitLabelAt(CString text, int nColon, CString& head, CString& name, CString& id, CString& rest)
{
    head = text;
    name.Empty();
    rest.Empty();
    id = "-1";
    if (nColon < 0)
        return;
    head = text.Left(nColon);
    head.TrimLeft();
    rest = text.Mid(nColon + 1);
    rest.TrimRight();
    int nameStart = NameRunStart(head, head.GetLength(), IsLabelNameChar);
    name = head.Mid(nameStart);
    head = head.Left(nameStart);
    int digits = DigitRunEnd(rest, 0);
    id = rest.Left(digits);
    rest = rest.Mid(digits);
}

void CollectLabelIdArray(CString text, long* ids, int& count, int capacity)
{
    WalkLabelIds(text, [&](const CString& digits) {
        if (count >= capacity)
            return false;
        ids[count++] = TextToLong(digits);
        return true;
    });
}

void CollectLabelIdList(CString text, CString& idList)
{
    idList.Empty();
    WalkLabelIds(text, [&](const CString& digits) {
        if (!idList.IsEmpty())
            idList += ';';
        idList += digits;
        return true;
    });
}

namespace {

// The names the object with the id is shown by (its name, its name on forms, its programming
// name, each also without its blanks, as the form designer shows conditions); none when no model
// is open or no object has the id.
std::vector<CString> ObjectNamesOf(long id)
{
    std::vector<CString> names;
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;
    if (!pDatabase || !pDatabase->IsOpen())
        return names;
    try {
        CMatterSet set(pDatabase);
        set.m_strFilter.Format("Matter_ID = %ld", id);
        set.Open();
        if (!set.IsEOF())
            names = {set.m_Name, set.m_FormShow_Name, set.m_Programming_Object_Name};
        set.Close();
    } catch (CException* e) {
        // A model without the table strips as a text without a model does.
        e->Delete();
    }
    for (size_t i = 0, count = names.size(); i < count; ++i) {
        CString bare = names[i];
        if (bare.Remove(' ') > 0)
            names.push_back(bare);
    }
    return names;
}

} // namespace

CString StripLabelNames(int nStart, CString text)
{
    // The labels of the text: where each one's name begins, its colon and the end of its id.
    struct Label
    {
        int nameStart, colon, end;
    };
    std::vector<Label> labels;
    const int first = nStart < 0 ? 0 : std::min(nStart, text.GetLength());
    int floor = first;
    int colon = text.Find(':', first);
    for (;;) {
        while (colon >= 0 && colon + 1 < text.GetLength() && !IsAsciiDigit(text[colon + 1]))
            colon = text.Find(':', colon + 1);
        if (colon < 0 || colon + 1 >= text.GetLength())
            break;
        const int end = DigitRunEnd(text, colon + 1);
        int nameStart = NameRunStart(text, colon, IsWideLabelNameChar, floor);
        // A name of any characters ("O'Brien", "semi:1;") is known by the object's current name
        // in front of the colon: it goes whole, not only its last run of letters, which would
        // leave the rest in the stored text to be shown again before the name at every load.
        const CString before = text.Left(colon);
        for (const CString& name : ObjectNamesOf(TextToLong(text.Mid(colon + 1, end - colon - 1))))
            if (!name.IsEmpty() && colon - name.GetLength() >= first && before.Right(name.GetLength()) == name)
                nameStart = std::min(nameStart, colon - name.GetLength());
        labels.push_back({nameStart, colon, end});
        floor = end;
        const int next = FindOutsideQuotes(text.Mid(end), ":");
        colon = next < 0 ? -1 : end + next;
    }
    // A colon and digits inside the name of a later label belong to that name.
    std::vector<Label> kept;
    for (auto it = labels.rbegin(); it != labels.rend(); ++it)
        if (kept.empty() || it->colon < kept.back().nameStart)
            kept.push_back(*it);
    std::reverse(kept.begin(), kept.end());
    CString result = text.Left(first);
    int at = first;
    for (const Label& label : kept) {
        const int nameStart = std::max(label.nameStart, at);
        result += text.Mid(at, nameStart - at) + text.Mid(label.colon, label.end - label.colon);
        at = label.end;
    }
    return result + text.Mid(at);
}

void StripLabelNamesInPlace(int nStart, CString& text)
{
    text = StripLabelNames(nStart, text);
}

BOOL FindNextLabel(int& nPos, CString text, CString& name, CString& id, CString& before, CString& after)
{
    name.Empty();
    id.Empty();
    before.Empty();
    after.Empty();
    int colon = text.Find(':', nPos);
    while (colon >= 0 && !IsAsciiDigit(text[colon + 1]))
        colon = text.Find(':', colon + 1);
    if (colon < 0)
        return FALSE;
    nPos = colon + 1;
    int nameStart = NameRunStart(text, colon, IsWideLabelNameChar);
    while (nameStart < colon && text[nameStart] == ' ')
        ++nameStart;
    name = text.Mid(nameStart, colon - nameStart);
    before = text.Left(nameStart);
    int end = DigitRunEnd(text, colon + 1);
    id = text.Mid(colon + 1, end - colon - 1);
    after = text.Mid(end);
    return !id.IsEmpty();
}

void SplitLabelList(int& nScratch, CString text, CString* literals, CString* names, long* ids, int& count, int capacity)
{
    text.TrimRight();
    for (int i = 0; i < capacity; ++i) {
        text.Replace(kFullWidthColon, ":");
        text.Replace(kFullWidthSemicolon, ";");
        CString name, id, before, after;
        nScratch = 0;
        // The last entry of a full table keeps the rest of the text, so that the result always
        // ends with its closing literal.
        if (i == capacity - 1 || text.Find(':') < 0 || !FindNextLabel(nScratch, text, name, id, before, after)) {
            literals[i] = text;
            names[i].Empty();
            ids[i] = -1;
            count = i;
            return;
        }
        literals[i] = before;
        names[i] = name;
        ids[i] = TextToLong(id);
        text = after;
    }
}

BOOL LabelListsShareId(CString labelsA, CString labelsB)
{
    const int capacity = SHARED_ID_LABEL_CAPACITY;
    std::vector<CString> literalsA(capacity), namesA(capacity), literalsB(capacity), namesB(capacity);
    std::vector<long> idsA(capacity), idsB(capacity);
    int scratch = 0, countA = 0, countB = 0;
    SplitLabelList(scratch, labelsA, literalsA.data(), namesA.data(), idsA.data(), countA, capacity);
    SplitLabelList(scratch, labelsB, literalsB.data(), namesB.data(), idsB.data(), countB, capacity);
    for (int a = 0; a < countA; ++a)
        for (int b = 0; b < countB; ++b)
            if (idsA[a] == idsB[b])
                return TRUE;
    return FALSE;
}

void ReplaceWholeName(CString& text, CString oldName, CString newName)
{
    if (oldName.IsEmpty())
        return;
    int pos = 0;
    for (int p; (p = text.Find(oldName, pos)) >= 0;) {
        int end = p + oldName.GetLength();
        BOOL startsWord = p == 0 || oldName[0] == ':' || !IsIdentifierChar(text[p - 1]);
        BOOL endsText = end == text.GetLength();
        BOOL endsWord = endsText || !IsIdentifierChar(text[end]);
        if (!startsWord || !endsWord) {
            pos = p + 1;
            continue;
        }
        text = text.Left(p) + newName + text.Mid(end);
        if (endsText)
            return;
        pos = p + newName.GetLength() + 1;
    }
}

void RemapLabelIds(CString& text, CString* oldIds, CString* newIds, int count)
{
    CString result;
    while (!text.IsEmpty()) {
        int colon = text.Find(':');
        // What follows the last label holds no id: it stays as it is, without a pass over the map.
        if (colon < 0) {
            result += text;
            break;
        }
        int end = DigitRunEnd(text, colon + 1);
        CString chunk = text.Left(end);
        text = text.Mid(end);
        for (int k = 0; k < count; ++k) {
            CString before = chunk;
            ReplaceWholeName(chunk, ":" + oldIds[k], ":" + newIds[k]);
            if (chunk != before)
                break;
        }
        result += chunk;
    }
    text = result;
}

void RemapActorLabels(int nStart, CString& text, CString* names, CString* replacementNames, int count, int mode, CString* newIds)
{
    if (nStart < 0)
        nStart = 0;
    for (int colon = text.Find(':', nStart); colon >= 0;) {
        int nameStart = NameRunStart(text, colon, IsLabelNameChar, nStart);
        while (nameStart < colon && text[nameStart] == ' ')
            ++nameStart;
        CString name = text.Mid(nameStart, colon - nameStart);
        name.Trim();
        int match = -1, matches = 0;
        for (int k = 0; k < count; ++k)
            if (names[k] == name) {
                match = k;
                ++matches;
            }
        if (matches > 1) {
            CString message = NativeLanguageMode
                ? "错误！有多个角色（岗位）名与此名称相符：" + name + ":" + "。\n" +
                      "因此新集合“CFormSubMatterSet”中对话窗体的“Button Used By”字段不正确。\n" +
                      "请在角色树中修改角色（岗位）名，或为每个对话窗体重写“Button Used By”。"
                : "Error! more than one have matched the actor (position) name: " + name + ":" + ".\n" +
                      "So the field 'Button Used By' for dialog forms in the new set 'CFormSubMatterSet' are not correct.\n" +
                      "You should chang actor (position) name in actor tree or rewite the 'Button Used By' for each dialog forms.";
            AfxMessageBox(message, MB_OK);
        }
        if (match < 0) {
            colon = text.Find(':', colon + 1);
            continue;
        }
        CString head = text.Left(nameStart) + replacementNames[match] + ":";
        if (mode == 1) {
            int idEnd = colon + 1;
            while (IsIdentifierChar(text[idEnd]))
                ++idEnd;
            head += newIds[match];
            text = head + text.Mid(idEnd);
        } else {
            text = head + text.Mid(colon + 1);
        }
        colon = text.Find(':', head.GetLength());
    }
}

BOOL CheckLabelNamesInList(CString labels, CString nameList, CString& missingName)
{
    std::vector<CString> names;
    while (!nameList.IsEmpty()) {
        int sep = nameList.Find(';');
        CString name = sep < 0 ? nameList : nameList.Left(sep);
        nameList = sep < 0 ? CString() : nameList.Mid(sep + 1);
        name.Trim();
        if (!name.IsEmpty())
            names.push_back(name);
    }
    for (int colon = labels.Find(':'); colon >= 0; colon = labels.Find(':', colon + 1)) {
        int nameStart = NameRunStart(labels, colon, IsLabelNameChar);
        CString name = labels.Mid(nameStart, colon - nameStart);
        name.Trim();
        BOOL known = FALSE;
        for (const CString& n : names)
            known = known || n == name;
        if (!known) {
            missingName = name;
            return FALSE;
        }
    }
    return TRUE;
}

void RemapScopedReferences(int nStart, CString& text, long* ids, CString* names, int count)
{
    CString result = text.Left(nStart);
    CString rest = text.Mid(nStart < 0 ? 0 : nStart);
    for (int colon; (colon = FindOutsideQuotes(rest, ":")) >= 0;) {
        if (rest[colon + 1] != ':') {
            result += rest.Left(colon + 1);
            rest = rest.Mid(colon + 1);
            continue;
        }
        CString moved = rest.Left(colon);
        rest = rest.Mid(colon + 2);
        int idStart = moved.GetLength();
        while (idStart > 0 && IsAsciiDigit(moved[idStart - 1]))
            --idStart;
        CString id = moved.Mid(idStart);
        result += moved + "::";
        if (!IsIntegerText(id))
            continue;
        long value = TextToLong(id);
        for (int k = 0; k < count; ++k) {
            if (ids[k] != value)
                continue;
            int nameEnd = 0;
            while (IsLabelNameChar(rest[nameEnd]))
                ++nameEnd;
            result += names[k];
            rest = rest.Mid(nameEnd);
            break;
        }
    }
    text = result + rest;
}

void RenameLabelsById(int nStart, CString& text, long* ids, CString* names, int count, int mode)
{
    CString result = text.Left(nStart);
    CString rest = text.Mid(nStart < 0 ? 0 : nStart);
    for (int colon; (colon = FindOutsideQuotes(rest, ":")) >= 0;) {
        int nameStart = mode == 1 ? rest.Left(colon).ReverseFind(';') + 1 : NameRunStart(rest, colon, IsLabelNameChar);
        int end = DigitRunEnd(rest, colon + 1);
        CString id = rest.Mid(colon + 1, end - colon - 1);
        int match = -1;
        if (!id.IsEmpty() && IsIntegerText(id)) {
            long value = TextToLong(id);
            for (int k = 0; k < count && match < 0; ++k)
                if (ids[k] == value)
                    match = k;
        }
        if (match >= 0)
            result += rest.Left(nameStart) + names[match] + ":" + id;
        else if (mode == 1 && id.IsEmpty())
            result += rest.Left(nameStart);  // a name without an id goes with its colon
        else
            result += rest.Left(end);
        rest = rest.Mid(end);
    }
    text = result + rest;
}

CString ReplaceColonReference(CString text, CString oldId, CString newId)
{
    oldId.Trim();
    newId.Trim();
    CString key = ":" + oldId;
    CString replacement = ":" + newId;
    int pos = 0;
    for (int p; (p = text.Find(key, pos)) >= 0;) {
        int end = p + key.GetLength();
        if (end < text.GetLength() && IsIdentifierChar(text[end])) {
            pos = p + 1;
            continue;
        }
        text = text.Left(p) + replacement + text.Mid(end);
        pos = p + replacement.GetLength();
    }
    return text;
}

CString ReplaceListReference(CString idList, CString oldId, CString newId)
{
    if (idList.IsEmpty())
        return idList;
    // Entry by entry, so that two equal entries side by side are both moved to the new id.
    CString result;
    CString rest = idList;
    for (;;) {
        int sep = rest.Find(';');
        CString entry = sep < 0 ? rest : rest.Left(sep);
        result += entry == ":" + oldId ? ":" + newId : entry;
        if (sep < 0)
            break;
        result += ';';
        rest = rest.Mid(sep + 1);
    }
    return result;
}
