// The user calculation library reader: the user function table it fills from the library's
// declarations, the two remainder files it writes under the user's data folder, and its
// failures; and the index colon rewrite of expressions.

#include "model/UserCalculationLibrary.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "platform/core/Path.h"
#include "testing/Golden.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace {

const char kHeader[] = "// The library\r\n"
                       "#ifndef __USER_CALCULATION_H__\r\n"
                       "#define __USER_CALCULATION_H__\r\n"
                       "//## Joins a text and a count ##//\r\n"
                       "CString Join(CString sFirst, long lCount); //String,Long\r\n"
                       "unsigned Skip(int nValue);\r\n"
                       "int NoParenthesis;\r\n"
                       "//## first ##//\r\n"
                       "//## second wins\r\n"
                       "CString Star(CString *pText);\r\n"
                       "CString StarAfter(CString* pText);\r\n"
                       "int NoArguments(void);\r\n"
                       "double Sum(CObList* pList); //Double_List*\r\n"
                       "double SUM_CURRENT_LINE_(CObList* pList); //Double_List*\r\n"
                       "#endif\r\n";

const char kConvert[] = "class CConvert\n"
                        "{\n"
                        "    CString Outside(int n);\n"
                        "//Do not remove this beging line\n"
                        "    //## Pads a text ##//\n"
                        "    CString Pad(CString sText = \"x\", int nWidth = 4);\n"
                        "    void Beep();\n"
                        "//Do not remove this ending line\n"
                        "};\n";

const char kSource[] = "#include \"stdafx.h\"\r\n"
                       "CString Join(CString sFirst, long lCount) { return sFirst; }";

class UserCalculationLibraryTest : public OrvoTest
{
protected:
    void SetUp() override
    {
        ProgramDirectory = m_program.Path();
        m_savedData = std::getenv("XDG_DATA_HOME") ? std::getenv("XDG_DATA_HOME") : "";
        setenv("XDG_DATA_HOME", (m_data.Path() + "/data").GetString(), 1);
        theApp.m_nUserFunctionCount = 0;
    }
    void TearDown() override { setenv("XDG_DATA_HOME", m_savedData.c_str(), 1); }

    // The three library files in the second of the two places.
    void WriteLibrary(const char* header = kHeader, const char* convert = kConvert, const char* source = kSource)
    {
        if (header)
            m_program.Write("Language/User_Calculation_Lib/_User_Calculation.h", header);
        if (convert)
            m_program.Write("Language/User_Calculation_Lib/_Convert.h", convert);
        if (source)
            m_program.Write("Language/User_Calculation_Lib/_User_Calculation.cpp", source);
    }

    TempFolder m_program;
    TempFolder m_data;
    SavedValue<CString> m_savedProgram{ProgramDirectory};
    std::string m_savedData;
};

TEST_F(UserCalculationLibraryTest, DeclarationsFillTheUserFunctionTable)
{
    WriteLibrary();
    ConvertUserCalculationLibrary();

    struct Entry
    {
        const char* name;
        const char* returnType;
        const char* returnClass;
        const char* classes;
        int count;
        int fullList;
        const char* description;
        const char* declaredName;
        const char* parameters;
    };
    const Entry expected[] = {
        {"Join", "CString", "String", "String,Long", 2, 0, "Joins a text and a count", "", ""},
        {"Star", "CString", "String", "String*", 1, 0, "second wins", "", ""},
        {"StarAfter", "CString", "String", "String*", 1, 0, "", "", ""},
        {"NoArguments", "int", "Integer", "", 0, 0, "", "", ""},
        {"Sum", "double", "Double", "Double_List*", 1, 1, "", "", ""},
        {"SUM_CURRENT_LINE_", "double", "Double", "Double_List*", 1, 0, "", "", ""},
        {"_PAD", "CString", "String", "String,Integer", 2, 0, "Pads a text", "Pad", "(CString sText = \"x\", int nWidth = 4)"},
        {"_BEEP", "void", "void", "", 0, 0, "", "Beep", "()"}};
    ASSERT_EQ(theApp.m_nUserFunctionCount, (int)std::size(expected));
    for (int i = 0; i < theApp.m_nUserFunctionCount; ++i) {
        const Entry& e = expected[i];
        SCOPED_TRACE(e.name);
        EXPECT_EQ(theApp.m_strUserFunctionName[i], e.name);
        EXPECT_EQ(theApp.m_strUserFunctionReturnType[i], e.returnType);
        EXPECT_EQ(theApp.m_strUserFunctionReturnClass[i], e.returnClass);
        EXPECT_EQ(theApp.m_strUserFunctionParamClasses[i], e.classes);
        EXPECT_EQ(theApp.m_nUserFunctionParamCount[i], e.count);
        EXPECT_EQ(theApp.m_bUserFunctionFullList[i], e.fullList);
        EXPECT_EQ(theApp.m_strUserFunctionDescription[i], e.description);
        EXPECT_EQ(theApp.m_strUserFunctionDeclaredName[i], e.declaredName);
        EXPECT_EQ(theApp.m_strUserFunctionParameters[i], e.parameters);
    }

    EXPECT_GOLDEN(ReadFileBytes(UserCalculationRemainderPath(TRUE)), "User_CalculationH__REMAIN");
    EXPECT_GOLDEN(ReadFileBytes(UserCalculationRemainderPath(FALSE)), "User_CalculationCPP__REMAIN");
    EXPECT_EQ(UserCalculationRemainderPath(TRUE),
              m_data.Path() + "/data/orvo/Language/Project Frames/GeneralApplication/User_CalculationH__REMAIN");
}

TEST_F(UserCalculationLibraryTest, AliasThatDisagreesOnListsIsShownAndTheParameterClassHolds)
{
    WriteLibrary("int Count(int nValue); //Integer_List\r\n");
    m_boxes.Answer(IDOK);
    ConvertUserCalculationLibrary();
    EXPECT_EQ(m_boxes.Texts(),
              (std::vector<CString>{"Check! its parameters and following parameter alias of function:Count in the file "
                                    "_User_Calculation.cpp."}));
    EXPECT_EQ(theApp.m_strUserFunctionParamClasses[0], "Integer");
}

TEST_F(UserCalculationLibraryTest, MissingLibraryHeaderLeavesTheTableAsItWas)
{
    theApp.m_nUserFunctionCount = 1;
    theApp.m_strUserFunctionName[0] = "Kept";
    m_boxes.Answer(IDOK);
    ConvertUserCalculationLibrary();
    EXPECT_EQ(m_boxes.LastText(), "20. The 'Userself Definided Function' File Does Not Exist And Can Not Be Read: \r\n" +
                                      ProgramDirectory + "\\User_Calculation_Lib\\_User_Calculation.h\r\n" +
                                      "So, User Can Not Add Other More Functions To Be Used In Your Designing Dotument! ");
    EXPECT_EQ(theApp.m_nUserFunctionCount, 1);
    EXPECT_EQ(theApp.m_strUserFunctionName[0], "Kept");
}

TEST_F(UserCalculationLibraryTest, RemaindersLandInTheUserDataFolderWithAReadOnlyProgramFolder)
{
    WriteLibrary();
    const std::string lib = NormalizePath(m_program.Path() + "/Language/User_Calculation_Lib").Str();
    for (const char* name : {"/_User_Calculation.h", "/_Convert.h", "/_User_Calculation.cpp"})
        ::chmod((lib + name).c_str(), 0444);
    ::chmod(lib.c_str(), 0555);
    ConvertUserCalculationLibrary();
    ::chmod(lib.c_str(), 0755);
    EXPECT_EQ(theApp.m_nUserFunctionCount, 8);
    EXPECT_FALSE(ReadFileBytes(UserCalculationRemainderPath(TRUE)).empty());
    EXPECT_FALSE(ReadFileBytes(UserCalculationRemainderPath(FALSE)).empty());
    EXPECT_FALSE(AfxFileExists(m_program.Path() + "/Language/Project Frames"));
}

TEST_F(UserCalculationLibraryTest, RemainderThatCannotBeWrittenEndsTheReadingWithItsMessage)
{
    WriteLibrary();
    // A file stands where the data folder should be.
    m_data.Write("data", "not a folder");
    m_boxes.Answer(IDOK);
    ConvertUserCalculationLibrary();
    EXPECT_EQ(m_boxes.LastText(), "21. And Its Old Copy File Does Not Exist : \r\n" + UserCalculationRemainderPath(TRUE) +
                                      "\r\nSo, You Can Not Can Continue your Designing Anymore ! ");
    EXPECT_EQ(theApp.m_nUserFunctionCount, 0);
}

TEST_F(UserCalculationLibraryTest, MissingSourceIsReportedWithItsSecondPlace)
{
    WriteLibrary(kHeader, kConvert, nullptr);
    m_boxes.Answer(IDOK);
    ConvertUserCalculationLibrary();
    EXPECT_EQ(m_boxes.LastText(), "22. The File Does Not Exist And Can Not Be Read: \r\n" + ProgramDirectory +
                                      "\\Language\\User_Calculation_Lib\\_User_Calculation.cpp");
    EXPECT_EQ(theApp.m_nUserFunctionCount, 8);
}

TEST_F(UserCalculationLibraryTest, TablesGrowBeyondAThousandFunctions)
{
    std::string header;
    for (int i = 0; i < 1005; ++i)
        header += "int F" + std::to_string(i) + "(int n);\n";
    WriteLibrary(header.c_str());
    ConvertUserCalculationLibrary();
    ASSERT_EQ(theApp.m_nUserFunctionCount, 1007);
    EXPECT_EQ(theApp.m_strUserFunctionName[1004], "F1004");
    EXPECT_EQ(theApp.m_strUserFunctionName[1006], "_BEEP");
    EXPECT_GE(theApp.m_nUserFunctionParamCount.size(), 1007u);
}

TEST(ReplaceIndexColons, ColonsBetweenANameAndAnIndexBecomeUnderscores)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Price:3 + Name:x", "Price_3 + Name:x"},
        {"At 10:30", "At 10_30"},
        {"a_:1", "a__1"},
        {":1 and 2:", ":1 and 2:"},
        {"x :1", "x :1"},
    };
    for (const auto& [before, after] : cases) {
        CString text = before;
        ReplaceIndexColons(text);
        EXPECT_EQ(text, after) << before;
    }
}

} // namespace
