// The built-in pattern store: the catalogue's lookup rules, the cipher, the enciphered resources
// against the pattern files they were made from, and the engine taking its patterns from the store.

#include "formrules/FormStore.h"
#include "generator/PatternEngine.h"
#include "generator/store/PatternCatalogue.h"
#include "generator/store/PatternCipher.h"

#include "common/Globals.h"
#include "platform/core/Path.h"
#include "testing/OrvoTest.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

// The pattern of our own that the store holds for its tests.
const char* const kStoredPattern = "\\WebForm\\GeneralForm_Button\\XXXOld_ButtonFunctionOpenDefinitionInFormWebFormFile";

CString PatternFilePath(const CString& shortPath)
{
    return ProgramDirectory + "\\Language\\Project Frames" + shortPath;
}

class BuiltInPatternsTest : public OrvoTest
{
};

TEST_F(BuiltInPatternsTest, CatalogueNumbersEveryEntryOnce)
{
    int count = 0;
    const PatternCatalogueEntry* entries = GetPatternCatalogue(&count);
    ASSERT_EQ(count, 339);
    std::set<std::string> paths;
    for (int i = 0; i < count; ++i) {
        EXPECT_TRUE(paths.insert(std::string(entries[i].folder) + "\\" + entries[i].name).second) << entries[i].name;
        EXPECT_EQ(FindPatternResourceId(entries[i].folder, entries[i].name), 3200 + i);
    }
    EXPECT_EQ(FindPatternResourceId(kStoreKeyFolder, kStoreKeyName), 3538);
}

TEST_F(BuiltInPatternsTest, ResolvesPatternPaths)
{
    struct Case { const char* path; int frameKind; const char* defaultFolder; int number; int id; };
    const Case cases[] = {
        {"\\Table Set\\DatabaseSetH", 1, "", -1, 3464},
        {"C:\\Orvo\\Language\\Project Frames\\Table Set\\DatabaseSetH", 1, "", -1, 3464},
        {"  \\Table Set/DatabaseSetH", 1, "", -1, 0},           // "\" is the separator when there is one
        {"/Table Set/x/DatabaseSetH", 1, "", -1, 0},
        {"\\table set\\DatabaseSetH", 1, "", -1, 0},           // case counts
        {"\\Table Set\\DatabaseSetH ", 1, "", -1, 0},           // so does a blank after the name
        {"\\Table Set\\ DatabaseSetH", 1, "", -1, 3464},        // blanks before it go
        {"StdAfxH", 1, "", -1, 3376},
        {"StdAfxH", 7, "", -1, 3441},
        {"StdAfxH", 2, "", -1, 0},
        {"StdAfxH", 2, "\\GeneralCommunication", -1, 3441},
        {"\\DialogFormPlus\\Default of Resoure\\Menu", 1, "", -1, 3248},
        {"\\FormViewPlus\\_IEHtml\\Menu", 1, "", -1, 3318},
        {"\\WebFormPlus\\Default of Resoure\\Menu", 1, "", -1, 3531},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ResolvePatternResourceId(c.frameKind, c.defaultFolder, c.number, c.path), c.id) << c.path;

    m_boxes.Answer(IDOK);
    EXPECT_EQ(ResolvePatternResourceId(1, "", 0, "StdAfxH"), 0);
    EXPECT_EQ(m_boxes.Texts(), std::vector<CString>{"The variable  'Intput_Output_Number' still usefull !"});
}

TEST_F(BuiltInPatternsTest, CipherRoundTrips)
{
    CString every;
    for (int byte = 1; byte < 256; ++byte)
        every += (char)byte;
    for (const char* key : {"k", "a longer key of the store", ""}) {
        CString stored = EncipherPatternText(every, key);
        EXPECT_EQ(stored.GetLength(), 2 * every.GetLength());
        EXPECT_EQ(stored.SpanIncluding("0123456789abcdef"), stored);
        EXPECT_EQ(DecipherPatternText(stored, key), every) << key;
    }
    CString stored = EncipherPatternText("ab", "key");
    // A character that is no digit counts as the digit of value 0 and an odd last digit gets a low
    // half of 0: the text deciphers to something, never past its end.
    EXPECT_EQ(DecipherPatternText(stored + "z", "key").Left(2), CString("ab"));
    EXPECT_EQ(DecipherPatternText(stored + stored.Left(1), "key").Left(2), CString("ab"));
    // The deciphered text ends at its first zero byte.
    CString zero = EncipherPatternText(CString("ab") + CString('\0', 1) + "cd", "key");
    EXPECT_EQ(DecipherPatternText(zero, "key"), CString("ab"));
}

TEST_F(BuiltInPatternsTest, HoldsEveryPatternFileEnciphered)
{
    int count = 0;
    const PatternCatalogueEntry* entries = GetPatternCatalogue(&count);
    int held = 0;
    for (int i = 0; i < count - 1; ++i) {
        CString shortPath = CString(entries[i].folder) + "\\" + entries[i].name;
        CString plain(ReadFileBytes(NormalizePath(PatternFilePath(shortPath))));
        CString stored = theFormStore.LoadBuiltInPattern(1, "", -1, shortPath, 0);
        EXPECT_EQ(stored, plain) << shortPath;
        held += !stored.IsEmpty();
    }
    EXPECT_GE(held, 1);
}

TEST_F(BuiltInPatternsTest, FindsThePatternByFullAndShortPath)
{
    CString plain(ReadFileBytes(NormalizePath(PatternFilePath(kStoredPattern))));
    ASSERT_FALSE(plain.IsEmpty());
    EXPECT_EQ(theFormStore.LoadBuiltInPattern(1, "", -1, kStoredPattern, 0), plain);
    EXPECT_EQ(theFormStore.LoadBuiltInPattern(1, "", -1, PatternFilePath(kStoredPattern), 0), plain);

    // Raw mode gives the stored digits, which the store's key turns back into the pattern.
    CString raw = theFormStore.LoadBuiltInPattern(1, "", -1, kStoredPattern, 1);
    EXPECT_EQ(raw.GetLength(), 2 * plain.GetLength());
    CString key = theFormStore.LoadBuiltInPattern(1, "", -1, CString(kStoreKeyFolder) + "\\" + kStoreKeyName, 1);
    EXPECT_FALSE(key.IsEmpty());
    EXPECT_EQ(DecipherPatternText(raw, key), plain);
    EXPECT_NE(DecipherPatternText(raw, key + "x"), plain);

    EXPECT_EQ(theFormStore.ReadTemplateResource("#3517", "", 0), plain);
    EXPECT_EQ(theFormStore.ReadTemplateResource("#0", "", 0), CString());
    EXPECT_EQ(theFormStore.LoadBuiltInPattern(1, "", -1, "\\Table Set\\NoSuchPattern", 0), CString());
}

TEST_F(BuiltInPatternsTest, EngineTakesTheStoredPatternBeforeAFile)
{
    // A file of the same name with other contents is not read: the store's text is expanded.
    TempFolder folder;
    CString path = folder.Path() + "\\Language\\Project Frames" + kStoredPattern;
    folder.Write("Language/Project Frames/WebForm/GeneralForm_Button/XXXOld_ButtonFunctionOpenDefinitionInFormWebFormFile",
                 "the file's own text");
    const CString parameters = "Title = Store;\r\nCount = 2;\r\nItems(Name,Value)\r\nA;1;\r\nB;2;\r\n\r\n";
    const CString expected = "// Store (kept by the built-in pattern store)\n    A = 1;\n    B = 2;\n// 2 项\n";
    for (const CString& name : {path, path + "__PATTERN", CString(kStoredPattern)}) {
        auto engine = std::make_unique<CPatternEngine>(name);
        CString result;
        ASSERT_TRUE(engine->GenerateFromPattern(name, parameters, "", &result, "")) << engine->GetLastErrorText().GetString();
        EXPECT_EQ(result, expected) << name.GetString();
    }
    // A name ending in "__REMAIN" is never looked up in the store.
    folder.Write("Language/Project Frames/WebForm/GeneralForm_Button/XXXOld_ButtonFunctionOpenDefinitionInFormWebFormFile__REMAIN",
                 "the file's own text");
    auto engine = std::make_unique<CPatternEngine>("remain");
    CString result;
    ASSERT_TRUE(engine->GenerateFromPattern(path + "__REMAIN", "", "", &result, ""));
    EXPECT_EQ(result, CString("the file's own text"));
}

} // namespace
