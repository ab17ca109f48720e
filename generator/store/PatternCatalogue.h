#pragma once
// The catalogue of the built-in pattern store: which custom resource holds the pattern of a family
// folder and a pattern name.

#include "platform/core/String.h"

struct PatternCatalogueEntry
{
    const char* folder; // below "\Project Frames", with a leading and no trailing backslash
    const char* name;
};

// The custom resource type of the store and the identifier of its first entry; the identifiers
// follow the catalogue's order without gaps.
constexpr const char* kPatternResourceType = "TIMELISTINGS";
constexpr int kFirstPatternResourceId = 3200;

// The reserved entry whose resource holds the cipher key rather than a pattern.
constexpr const char* kStoreKeyFolder = "\\_Pattern_Store";
constexpr const char* kStoreKeyName = "_Cipher_Key";

// The whole catalogue, in identifier order.
const PatternCatalogueEntry* GetPatternCatalogue(int* count);

// The resource identifier of the entry with exactly this folder and name (case counts), 0 when
// the catalogue has none.
int FindPatternResourceId(const CString& folder, const CString& name);

// The resource identifier of a pattern path as the store resolves it, 0 when the catalogue has no
// entry. The path is a full path that holds "\Project Frames\" or a path from the family folder
// ("\Table Set\DatabaseSetH"); a bare name takes the default folder, and without that, for an
// Intput_Output_Number below 0, the family of the frame kind: 1 "\GeneralApplication", 7
// "\GeneralCommunication". A path without folder or name and an Intput_Output_Number of 0 or more
// give the warning that the number is still in use. The pattern name goes to `name` when given.
int ResolvePatternResourceId(int frameKind, CString defaultFolder, int Intput_Output_Number, CString patternPath,
                             CString* name = nullptr);

// While one lives (a writing run), the store keeps every pattern it has read and deciphered and
// gives it again at the next request instead of reading the resource and its key anew: the
// resources are part of the program and do not change. One lives at a time.
class CBuiltInPatternRunCache
{
public:
    CBuiltInPatternRunCache();
    ~CBuiltInPatternRunCache();
    CBuiltInPatternRunCache(const CBuiltInPatternRunCache&) = delete;
    CBuiltInPatternRunCache& operator=(const CBuiltInPatternRunCache&) = delete;
};
