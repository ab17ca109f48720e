#include "common/FunctionLibrary.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/NameTidy.h"
#include "common/TextFiles.h"
#include "common/TextConversions.h"
#include "platform/core/FileFind.h"
#include "platform/core/Path.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <cstring>

namespace {

// Words that never become search words ("untill" is spelled so).
const char* const kStopWords[] = {
    "we",     "you",   "i",     "the",   "this",  "that",  "which", "where", "what",  "will",  "would",
    "shall",  "should", "all",  "much",  "many",  "few",   "be",    "is",    "are",   "been",  "have",
    "has",    "had",   "and",   "or",    "not",   "of",    "in",    "at",    "from",  "to",    "into",
    "untill", "unless", "till", "each",  "every", "ever",  "than",  "since", "such",  "as",    "before",
    "after",  "late",  "later", "early", "soon",  "above", "below", "with",  "on",    "a"};

BOOL IsStopWord(const CString& word)
{
    for (const char* stop : kStopWords) {
        if (word == stop)
            return TRUE;
    }
    return FALSE;
}

// The most verb rows a search reads.
constexpr size_t kMaxVerbRows = 2000;

struct VerbRow
{
    CString words;       // ",add,insert,...," 
    CString considerable; // ",put,plus,...,"
};

// The text without its quoted parts; a double quote without a partner goes alone.
CString RemoveQuotedParts(CString text)
{
    for (int open; (open = text.Find('"')) >= 0;) {
        int close = text.Find('"', open + 1);
        text.Delete(open, close >= 0 ? close - open + 1 : 1);
    }
    return text;
}

// The part of a sheet before its description that lists its parameter types, as the key compares.
CString SheetParameterTypes(const CString& sheet)
{
    static const char kTypesMarker[] = "Parameter Type List]";
    int description = sheet.Find("[%Description]");
    CString types = description >= 0 ? sheet.Left(description) : sheet;
    int marker = types.Find(kTypesMarker);
    if (marker >= 0)
        types = types.Mid(marker + (int)std::strlen(kTypesMarker));
    int backslashes = types.Find("\\\\");
    if (backslashes >= 0)
        types = types.Left(backslashes);
    types.Trim();
    return types;
}

// The description of a sheet in one lower-case line that begins with a blank; the whole sheet
// when it has no description.
CString SheetDescription(const CString& sheet)
{
    static const char kDescription[] = "[%Description]";
    CString text = sheet;
    int start = sheet.Find(kDescription);
    if (start >= 0) {
        text = sheet.Mid(start);
        int end = text.Find("[%Program Codes]");
        if (end >= 0) {
            int length = (int)std::strlen(kDescription);
            text = text.Mid(length, end - length);
        }
    }
    text.Trim();
    text.MakeLower();
    while (text.Replace("  ", " ") > 0) {
    }
    CString joined;
    for (int pos = 0; pos <= text.GetLength();) {
        int end = text.Find('\n', pos);
        if (end < 0)
            end = text.GetLength();
        CString line = text.Mid(pos, end - pos);
        line.TrimRight();
        if (!line.IsEmpty())
            joined += " " + line;
        pos = end + 1;
    }
    return joined;
}

// A word counts with its ending ("ing", "ed", "s") dropped as well, and scores its length less
// the ending's.
int ScoreWord(const CString& description, const CString& word)
{
    const int length = word.GetLength();
    struct Ending { const char* text; int minLength; };
    static const Ending kEndings[] = {{"ing", 4}, {"ed", 3}, {"s", 2}};
    for (const Ending& e : kEndings) {
        if (length >= e.minLength && EndsWith(word, e.text)) {
            int n = (int)std::strlen(e.text);
            BOOL found = description.Find(word) >= 0 || description.Find(word.Left(length - n)) >= 0;
            return found ? length - n : 0;
        }
    }
    return description.Find(word) >= 0 ? length : 0;
}

} // namespace

std::vector<CString> SplitSearchWords(CString text)
{
    text = RemoveQuotedParts(FullWidthToAscii(text));
    std::vector<CString> words;
    // A ":" ends every piece but the first.
    const char* ends = " ,;.";
    for (int pos = 0; pos < text.GetLength() && words.size() < LIBRARY_SEARCH_MAX_WORDS;) {
        int end = pos;
        while (end < text.GetLength() && !std::strchr(ends, text[end]))
            ++end;
        CString piece = text.Mid(pos, end - pos);
        pos = end + 1;
        ends = " ,;.:";
        piece.Trim();
        piece.MakeLower();
        if (!piece.IsEmpty() && !IsStopWord(piece))
            words.push_back(piece);
    }
    return words;
}

void WidenSearchWords(const std::vector<CString>& words, std::vector<CString>& widened, std::vector<CString>& pairs)
{
    std::vector<VerbRow> verbs;
    CUserWordMatchingSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = "Verb = 1";
    set.Open();
    for (; !set.IsEOF() && verbs.size() < kMaxVerbRows; set.MoveNext())
        verbs.push_back({"," + set.m_Word + ",", "," + set.m_Considerable_Words + ","});
    set.Close();

    auto add = [](std::vector<CString>& list, const CString& entry) {
        if (list.size() < LIBRARY_SEARCH_MAX_WORDS)
            list.push_back(entry);
    };
    for (size_t i = 0; i < words.size(); ++i) {
        const CString& word = words[i];
        const CString listed = "," + word + ",";
        const VerbRow* row = nullptr;
        for (const VerbRow& verb : verbs) {
            if (verb.words.Find(listed) >= 0) {
                row = &verb;
                break;
            }
        }
        for (size_t v = 0; !row && v < verbs.size(); ++v) {
            if (verbs[v].considerable.Find(listed) >= 0)
                row = &verbs[v];
        }
        std::vector<CString> replacements;
        if (!row) {
            replacements.push_back(word);
        } else {
            for (int pos = 1; pos < row->words.GetLength();) {
                int comma = row->words.Find(',', pos);
                CString entry = row->words.Mid(pos, comma - pos);
                if (!entry.IsEmpty())
                    replacements.push_back(entry);
                pos = comma + 1;
            }
        }
        for (const CString& replacement : replacements) {
            add(widened, replacement);
            if (i + 1 < words.size())
                add(pairs, replacement + " " + words[i + 1]);
        }
    }
}

void FindMatchingAlgorithms(LPCTSTR folder, CString key, CString* types, int typeCount, CString text, int* pCount,
                            CString* paths, double* scores)
{
    std::vector<CString> widened, pairs;
    WidenSearchWords(SplitSearchWords(text), widened, pairs);
    ScoreLibraryModules(folder, key, types, typeCount, (int)widened.size(), widened.data(), (int)pairs.size(),
                        pairs.data(), pCount, paths, scores);
}

namespace {

// Scores the sheets of one folder and, depth first, of its subfolders, handing each sheet that
// scores to the taker in search order.
void ScoreModules(LPCTSTR folder, CString key, int nWords, CString* words, int nPairs, CString* pairs,
                  const std::function<void(const CString&, double)>& take);

} // namespace

void ScoreLibraryModules(LPCTSTR folder, CString key, CString* /*types*/, int /*typeCount*/, int nWords,
                         CString* words, int nPairs, CString* pairs, int* pCount, CString* paths, double* scores)
{
    ScoreModules(folder, key, nWords, words, nPairs, pairs, [&](const CString& path, double score) {
        if (*pCount < LIBRARY_SEARCH_MAX_RESULTS) {
            paths[*pCount] = path;
            scores[*pCount] = score;
            ++*pCount;
        }
    });
}

int FindBestMatchingAlgorithms(LPCTSTR folder, CString key, CString text, int limit, std::vector<CString>& paths,
                               std::vector<double>& scores)
{
    std::vector<CString> widened, pairs;
    WidenSearchWords(SplitSearchWords(text), widened, pairs);
    std::vector<CString> allPaths;
    std::vector<double> allScores;
    ScoreModules(folder, key, (int)widened.size(), widened.data(), (int)pairs.size(), pairs.data(),
                 [&](const CString& path, double score) {
                     allPaths.push_back(path);
                     allScores.push_back(score);
                 });
    // Highest score first; equal scores keep the search's order.
    std::vector<size_t> order(allPaths.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return allScores[a] > allScores[b]; });
    const size_t kept = std::min(order.size(), (size_t)std::max(limit, 0));
    paths.clear();
    scores.clear();
    for (size_t i = 0; i < kept; ++i) {
        paths.push_back(allPaths[order[i]]);
        scores.push_back(allScores[order[i]]);
    }
    return (int)(order.size() - kept);
}

namespace {

void ScoreModules(LPCTSTR folder, CString key, int nWords, CString* words, int nPairs, CString* pairs,
                  const std::function<void(const CString&, double)>& take)
{
    CFileFind finder;
    BOOL more = finder.FindFile(CString(folder) + "\\*");
    if (!more) {
        std::printf("No files found\n\n");
        return;
    }
    key.Remove('*');
    key.Remove('&');
    while (more) {
        more = finder.FindNextFile();
        if (finder.IsDots())
            continue;
        const CString name = finder.GetFileName();
        const CString path = CString(folder) + "\\" + name;
        if (finder.IsDirectory()) {
            // A linked folder is not walked: the walk stays inside the library and cannot loop.
            if (!AfxIsSymbolicLink(path))
                ScoreModules(path, key, nWords, words, nPairs, pairs, take);
            continue;
        }
        FILE* file = AfxFopen(path, "rb");
        if (!file) {
            AfxMessageBox("7. The File Does Not Exist Or Can Not Be Read : \n" + name, MB_OK);
            return;
        }
        CString sheet;
        ReadTextFromFile(sheet, TEXT_PIECE_SIZE, file);
        std::fclose(file);

        CString sheetTypes = SheetParameterTypes(sheet);
        sheetTypes.Remove('*');
        sheetTypes.Remove('&');
        if (key != "?" && key != sheetTypes)
            continue;

        const CString description = SheetDescription(sheet);
        int score = 0;
        for (int i = 0; i < nWords; ++i)
            score += ScoreWord(description, words[i]);
        for (int i = 0; i < nPairs; ++i) {
            if (description.Find(pairs[i]) >= 0)
                score += 3 * pairs[i].GetLength();
        }
        if (score > 0 && EndsWith(path, ".modular"))
            take(path, description.IsEmpty() ? 0.0 : 100.0 * score / description.GetLength());
    }
}

} // namespace
