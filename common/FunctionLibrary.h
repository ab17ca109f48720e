#pragma once
// The search of the function library (the ".modular" function sheets under the program folder's
// "\Library\Modular Lib") for sheets that fit a process: the process's text becomes search words,
// widened by the verb synonyms of the model's word table, and every sheet whose parameter types
// fit is scored by the words and word pairs its description contains.

#include "platform/core/String.h"

#include <vector>

// The most search words and word pairs a search keeps, and the most results it stores.
#define LIBRARY_SEARCH_MAX_WORDS 500
#define LIBRARY_SEARCH_MAX_RESULTS 100

// Searches the library folder tree for sheets whose parameter types equal the key ("?" takes
// every sheet) and whose description shares words with the text. Appends each scored sheet's path
// and score density (100 times the score per character of its description) at *pCount, raising
// it, up to 100 results. The type array and its count are passed through unused.
void FindMatchingAlgorithms(LPCTSTR folder, CString key, CString* types, int typeCount, CString text, int* pCount,
                            CString* paths, double* scores);

// The same search over every sheet, the best `limit` kept: paths and scores are filled highest
// score first (equal scores in the search's order). Returns how many matching sheets were left out.
int FindBestMatchingAlgorithms(LPCTSTR folder, CString key, CString text, int limit, std::vector<CString>& paths,
                               std::vector<double>& scores);

// Scores the sheets of one folder and, depth first, of its subfolders.
void ScoreLibraryModules(LPCTSTR folder, CString key, CString* types, int typeCount, int nWords, CString* words,
                         int nPairs, CString* pairs, int* pCount, CString* paths, double* scores);

// The search words of a text: lower case, without quoted parts and stop words, at most 500.
std::vector<CString> SplitSearchWords(CString text);
// Each search word replaced by the words of the first verb row of the model's word table that
// lists it (its own list first, then its considerable words), and paired with the search word
// after it.
void WidenSearchWords(const std::vector<CString>& words, std::vector<CString>& widened, std::vector<CString>& pairs);
