#include "common/OrvoApp.h"

#include "common/ModelTables.h"
#include "platform/ui/Keyboard.h"
#include "platform/ui/VirtualKeys.h"
#include "testing/OrvoTest.h"
#include "testing/SystemModelFixture.h"
#include "testing/SystemModelRows.h"

#include <gtest/gtest.h>

namespace {

const char kDecimalQuestion[] = "Is it as a decimal number ? \n otherwise, it will be an integer.";

struct GuessCase
{
    const char* name;
    int answer; // 0: no question expected
    const char* dataType;
    const char* className;
};

void ExpectGuesses(const GuessCase* cases, size_t count)
{
    for (size_t i = 0; i < count; ++i) {
        const GuessCase& c = cases[i];
        MessageBoxScript boxes;
        if (c.answer)
            boxes.Answer(c.answer);
        CString className = "old";
        EXPECT_EQ(theApp.GuessDataTypeFromName(c.name, className), c.dataType) << c.name;
        EXPECT_EQ(className, c.className) << c.name;
        EXPECT_EQ(boxes.Texts(), c.answer ? std::vector<CString>{kDecimalQuestion} : std::vector<CString>{}) << c.name;
    }
}

} // namespace

TEST(DataTypeGuess, WordsOfTheNameWhenNoDataTypeMatches)
{
    ModelFixture model;
    // Data types that none of the names spell; "Web Server" gives its class to a web server.
    ExecuteModelSql("DELETE FROM User_Data_Type_Definition");
    AddDataTypeRow("Web Server", "CWebServer");
    AddDataTypeRow("Quantity", "long");
    const GuessCase cases[] = {
        {"ID", 0, "Long", "long"},
        {"Id", 0, "Long", "long"},
        {"id", 0, "Long", "long"},
        {"Order Id", 0, "Long", "long"},       // the last word, upper-cased, is ID
        {"OrderId", 0, "Integer", "long"},     // one word: judged by its ending
        {"BirthDate", 0, "Time", "CTime"},     // "Date" in the word as typed
        {"Birth Date", 0, "Time", "CTime"},    // "DATE" at the end of the name
        {"Unit Price in Decimal", 0, "Text", "CString"},
        {"PriceDecimal", 0, "Number", "double"},  // no question for a decimal word as typed
        {"Is Active", 0, "Long", "long"},
        {"www", 0, "Web Server", "CWebServer"},
        {"x", 0, "Text", "CString"},
        {"Customer Name", 0, "Text", "CString"},
        {"Order Money", IDYES, "Number", "double"},
        {"Order Money", IDNO, "Integer", "long"},
        {"Start mm/dd", 0, "Time", "CTime"},
    };
    ExpectGuesses(cases, std::size(cases));
}

TEST(DataTypeGuess, TheModelsDataTypesComeFirst)
{
    ModelFixture model;
    const GuessCase cases[] = {
        {"long", 0, "Long", "long"},              // any letter case
        {"Number of Items", IDYES, "Number", "double"}, // judged by "NUMBER" before "of"
        {"Date of Birth", 0, "Date", "CTime"},
        {"Customer Memo", 0, "Memo", "CString"},  // the last word
        {"Password Hint", 0, "Password", "CString"}, // the first word
        {"www", 0, "Web Server", ""},             // its row has no class
    };
    ExpectGuesses(cases, std::size(cases));
}

namespace {

struct ObjectRow
{
    CString dataType, privateType, storage;
};

ObjectRow ReadObjectRow(long id)
{
    CMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter.Format("Matter_ID = %ld", id);
    set.Open();
    ObjectRow row;
    if (!set.IsEOF())
        row = {set.m_Data_Type, set.m_Private_Type, set.m_Object_Storage};
    set.Close();
    return row;
}

} // namespace

TEST(DataTypeGuess, NewObjectsTakeTheirTypeFromTheParentOrTheirName)
{
    struct Case { const char* parentType; const char* childName; const char* childType; bool ctrl;
                  const char* proposed; const char* typeAfter; const char* privateAfter; const char* storageAfter;
                  const char* parentAfter; };
    const Case cases[] = {
        {"Database", "Order Date", "", false, "Date", "Database Table", "public", "automatic", "Database"},
        {"User Interface", "Customer Name", "", false, "Text", "Dialog On Menu", "public", "automatic", "User Interface"},
        {"User Interface", "Customer Name", "", true, "Text", "Form On Menu", "public", "automatic", "User Interface"},
        {"User Interface", "Customer Name", "Dialog", true, "Text", "Dialog", "public", "automatic", "User Interface"},
        {"Web Server", "Home", "", false, "Text", "Web Page", "public", "automatic", "Web Server"},
        {"Database Table", "Client Id", "", false, "Long", "Long", "public", "automatic", "Database Table"},
        {"Database Table Actor", "Client Id", "", false, "Long", "Long", "public", "automatic", "Database Table Actor"},
        {"Folder", "Remark", "", false, "Text", "Text", "public", "", "Folder"},
        {"Folder", "Remark", "Memo", false, "Text", "Memo", "", "", "Folder"},
        // A parent of a single value becomes a folder; so does one without a type.
        {"Long", "Amount", "", false, "Text", "Text", "public", "", "Folder"},
        {"", "Amount", "", false, "Text", "Text", "public", "", "Folder"},
    };
    for (const Case& c : cases) {
        ModelFixture model;
        MessageBoxScript boxes;
        AddObjectRow(1, "Parent", c.parentType);
        AddObjectRow(2, c.childName, c.childType);
        AfxSetKeyDown(VK_CONTROL, c.ctrl);
        CString proposed = "old";
        theApp.AssignDefaultMatterType("2", c.childName, "", proposed, "1");
        AfxSetKeyDown(VK_CONTROL, false);
        EXPECT_EQ(proposed, c.proposed) << c.parentType << " / " << c.childName;
        ObjectRow child = ReadObjectRow(2);
        EXPECT_EQ(child.dataType, c.typeAfter) << c.parentType << " / " << c.childName;
        EXPECT_EQ(child.privateType, c.privateAfter) << c.parentType << " / " << c.childName;
        EXPECT_EQ(child.storage, c.storageAfter) << c.parentType << " / " << c.childName;
        EXPECT_EQ(ReadObjectRow(1).dataType, c.parentAfter) << c.parentType << " / " << c.childName;
    }
}

TEST(DataTypeGuess, MissingRowsAndIdsThatAreNoneChangeNothingElse)
{
    ModelFixture model;
    MessageBoxScript boxes;
    AddObjectRow(1, "Parent", "Long");
    AddObjectRow(2, "Child", "");
    CString proposed;
    // No row for the new object: the parent still becomes a folder.
    theApp.AssignDefaultMatterType("9", "Child", "", proposed, "1");
    EXPECT_EQ(proposed, "Text");
    EXPECT_EQ(ReadObjectRow(1).dataType, "Folder");
    // Ids that are no numbers name no rows and ask nothing.
    const char* const notIds[] = {"", "-", "abc", "1 OR 1=1"};
    for (const char* text : notIds) {
        theApp.AssignDefaultMatterType(text, "Child", "", proposed, text);
        EXPECT_EQ(ReadObjectRow(2).dataType, "") << text;
    }
    EXPECT_TRUE(boxes.Boxes().empty());
}
