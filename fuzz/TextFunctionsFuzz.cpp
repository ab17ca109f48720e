// Fuzz target text_functions: the functions of common/ that scan texts a designer writes (names,
// labels, lists, expressions, numbers), each fed the same input.
//
// Input: up to three texts separated by NUL bytes: the text scanned, a second text (what is
// searched, a separator, a list of items or names) and a third (a replacement, a new id). Missing
// texts are empty, so a plain text also calls every function with empty arguments. An options
// line may come first (see FuzzSupport.h); message boxes are answered from the input, and a
// question whose answer ends the program ends only this input.

#include "common/BracketScan.h"
#include "common/IdentifierCheck.h"
#include "common/LabelText.h"
#include "common/ListText.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/TextFiles.h"
#include "common/TextScan.h"
#include "fuzz/FuzzSupport.h"
#include "platform/core/Path.h"

#include <cstdlib>

namespace {

// Runs fn and turns the end of the program it may ask for into a plain return, so that the
// functions after it still run.
template <typename Fn>
void Call(Fn fn)
{
    try {
        fn();
    } catch (const FuzzProgramExit&) {
    }
}

void ScanBrackets(const CString& text, const CString& second)
{
    int stop = 1;
    FindOutsideBrackets(text, THREE_PAIR_BRACKETS, second, 0, &stop);
    stop = 1;
    FindOutsideBrackets(text, second, ",", 0, &stop);
    FindFirstOfChars(text, second, 0);
    FindFirstOfOutsideBrackets(text, TWO_PAIR_BRACKETS, second, 0);
    CountCallArguments(text);
    FindTopLevelComma(text);
    FindUnescapedChar(text, second.IsEmpty() ? '"' : second[0]);
    CString names[3] = {second, "Name", ""};
    FindListedNameInText(0, text, "", names, "", 3);
    FindListedNameInText(0, text, "m_", names, "", 2);
}

void ScanNames(const CString& text, const CString& second)
{
    CNameScanner plain(text);
    plain.ScanName();
    CNameScanner qualified(text);
    qualified.ScanQualifiedName();
    Call([&] { theApp.CheckIdentifier(text); });
    Call([&] { theApp.CheckQualifiedName(text); });
    theApp.IsQualifiedName(text);

    CString copy = text;
    ReplaceAll(copy, second, "x");
    copy = text;
    RemoveBlanksAroundEquals(copy);
    IsIdentifierText(text);
    IsQuotedText(text);
    KeepIdentifierChars(text);
    StripQuotes(text);
    CompactBlanks(text);
    RemoveBlanks(text);
    TextBeforeColon(text);
    NormalizeLineEnds(text);
    FullWidthToAscii(text);
    CString programmingName, cleaned;
    Call([&] { MakeProgrammingName(text, programmingName); });
    Call([&] { IsSameProgrammingName(text, second); });
    CleanItemName(text, cleaned);

    NamesLookAlike(text, second);
    int startA, endA, startB, endB;
    LongestCommonRun(text, startA, endA, second, startB, endB);
    CString list;
    CollectStringTableIds(text, list);
    FindLastLSuffix(text);
    StripNumberSuffixes(text);
    for (int kind = 0; kind <= 4; ++kind)
        MakeElementProgramName(text, 12, kind);
    HasDoubleByteChars(text);
    IsArgumentlessCall(text);
    copy = text;
    SplitAtQuotes(copy);
    ExpandTabEscapes(text);
    QuotePathForCommandLine(text);
    ShortenLinkTarget(text);
}

void ScanLabels(const CString& text, const CString& second, const CString& third)
{
    FindOutsideQuotes(text, second);
    CString head, name, id, rest;
    SplitLabelAt(text, text.Find(':'), head, name, id, rest);
    SplitLabelAt(text, text.ReverseFind(':'), head, name, id, rest);
    long ids[100];
    int count = 0;
    CollectLabelIdArray(text, ids, count, 100);
    CString idList;
    CollectLabelIdList(text, idList);
    StripLabelNames(0, text);
    int position = 0;
    CString before, after;
    for (int guard = 0; guard <= text.GetLength() && FindNextLabel(position, text, name, id, before, after); ++guard) {
    }
    CString literals[101], names[101];
    long labelIds[101];
    int scratch = 0, labels = 0;
    SplitLabelList(scratch, text, literals, names, labelIds, labels, 100);
    LabelListsShareId(text, second);

    CString copy = text;
    ReplaceWholeName(copy, second, third);
    CString oldIds[1] = {second}, newIds[1] = {third};
    copy = text;
    RemapLabelIds(copy, oldIds, newIds, 1);
    CString actorNames[2] = {second, third}, replacements[2] = {third, "Actor"}, actorIds[2] = {"7", "8"};
    for (int mode = 0; mode <= 1; ++mode) {
        copy = text;
        Call([&] { RemapActorLabels(0, copy, actorNames, replacements, 2, mode, actorIds); });
    }
    CString missing;
    CheckLabelNamesInList(text, second, missing);
    long scopedIds[2] = {12, -1};
    CString memberNames[2] = {second, third};
    copy = text;
    RemapScopedReferences(0, copy, scopedIds, memberNames, 2);
    for (int mode = 0; mode <= 1; ++mode) {
        copy = text;
        RenameLabelsById(0, copy, scopedIds, memberNames, 2, mode);
    }
    ReplaceColonReference(text, second, third);
    ReplaceListReference(text, second, third);
}

void ScanLists(const CString& text, const CString& second, const CString& third)
{
    CString copy = text;
    SetListItem(copy, second, third.GetLength() % 8 - 1, ";");
    copy = text;
    SetListItem(copy, "item", 3, second);
    BlankItemsWithoutPartner(text, second);
    RemoveListItems(text, second);
    copy = text;
    RemoveListItemsBySeparator(copy, second, third);
    CString itemsA[PARALLEL_LIST_CAPACITY], itemsB[PARALLEL_LIST_CAPACITY];
    int pairs = 0;
    SplitParallelLists(text, second, itemsA, itemsB, &pairs);
    CString listA = text, listB = second;
    RemovePairFromParallelLists(listA, listB, third, third.IsEmpty() ? ';' : third[0]);
    copy = text;
    TrimBarSegments(copy);
    copy = text;
    TrimEmptyTailItems(copy);
    CString conditions[BOOL_CONDITION_CAPACITY];
    int conditionCount = 0;
    BuildBoolConditions(text, second, "", conditions, &conditionCount);
}

void ScanNumbers(const CString& text, const CString& second)
{
    IsNumberText(text);
    IsIntegerText(text);
    CString id = text;
    IsIdText(id);
    Call([&] { TextToInt(text); });
    Call([&] { TextToLong(text); });
    long value = 0;
    if (TryTextToLong(text, value)) {
        CString radixText;
        LongToText(value, second.GetLength() % 35 + 2, radixText);
    }
    DoubleToText(TextToDouble(text));
    CString copy = text;
    int close = -1;
    int open = copy.Find('(');
    if (open >= 0)
        Call([&] { FindClosingParenthesis(copy, open, close); });
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CFuzzInput input(data, size);
    // The error log of the questions that also log (a missing parenthesis) goes to our folder,
    // and starts empty for every input.
    theApp.m_strModelPath = FuzzFolder() + "model";
    AfxDeleteFile(theApp.m_strModelPath + "_Log");

    std::vector<std::string_view> parts = CFuzzInput::SplitAtNul(input.Content());
    parts.resize(3);
    const CString text{std::string(parts[0])}, second{std::string(parts[1])}, third{std::string(parts[2])};
    Call([&] { ScanBrackets(text, second); });
    Call([&] { ScanNames(text, second); });
    Call([&] { ScanLabels(text, second, third); });
    Call([&] { ScanLists(text, second, third); });
    Call([&] { ScanNumbers(text, second); });
    return 0;
}
