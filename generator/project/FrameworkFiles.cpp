// The framework and support files of a generated project: one table of rows (pattern, output
// file, parameter text, the store's folder and frame kind) written in row order, with the
// parameter texts of the application class, the database registration, the resource script and
// the resource header, the project's string table and its resource folders.

#include "generator/CodeGenerator.h"

#include "model/UserCalculationLibrary.h"
#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/NameTidy.h"
#include "formrules/FormStore.h"
#include "generator/PatternEngine.h"
#include "model/ModelService.h"
#include "platform/core/Path.h"
#include "platform/db/SqlQuote.h"
#include "platform/sys/Profile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The framework's files of fixed names, by the row of the file table that writes each (below, in
// CCodeGenerator::WriteFrameworkFiles): the rows 4 to 10 are named after the project, 48 and 49 are
// not used. The judge of the model's names reads the same list (FrameworkFileNames).
const char* const kFrameworkFiles[] = {
    "ChildFrm.cpp", "ChildFrm.h", "MainFrm.cpp", "MainFrm.h",                                       // 0
    nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,                                  // 4
    "Resource.h", "StdAfx.cpp", "StdAfx.h", "_DatabaseRegister.h", "_DatabaseRegister.cpp",          // 11
    "_CommonOpenSource.h", "_CommonOpenSource.cpp", "_Convert.h", "_Convert.cpp",                    // 16
    "_User_Calculation.h", "_User_Calculation.cpp",                                                 // 20
    "_ColorEditWnd.h", "_ColorEditWnd.cpp", "_Colorizer.h", "_Colorizer.cpp", "_ScriptText.h",       // 22
    "_ScriptText.cpp", "_UndoFrame.h", "_UndoFrame.cpp", "_CommonOpenResource.h",                    // 27
    "_GrammarColorizer.h", "_GrammarColorizer.cpp", "_ScrollDialog.h", "_ScrollDialog.cpp",          // 31
    "_IEHtmlView.h", "_IEHtmlView.cpp", "_IEHtmlDoc.h", "_IEHtmlDoc.cpp", "_IEHtmlFrm.h",             // 35
    "_IEHtmlFrm.cpp", "_IEHtmlDocument2.h", "_IEHtmlDocument2.cpp", "_IEHtmlObj.h",                  // 40
    "_ShowIEInfoDlg.h", "_ShowIEInfoDlg.cpp", "ClientSocket.h", "ClientSocket.cpp", nullptr, nullptr, // 44
    "_CommonOpenSource.h", "_CommonOpenSource.cpp", "_MemDC.h", "_BCMenu.h", "_BCMenu.cpp",          // 50
    "_BtnST.h", "_BtnST.cpp", "_Web_STRING.h", "_Web_STRING.cpp", "_Web_PARSEHTM.h",                 // 55
    "_Web_PARSEHTM.cpp", "_Web_DICT.h", "_Web_DICT.cpp", "_Web_CGILib.h", "_Web_CGILib.cpp",         // 60
    "_Web_Array.h", "_Web_Array.cpp",                                                               // 65
};
constexpr int kFrameworkRows = (int)std::size(kFrameworkFiles);

// The framework's headers of fixed names that every program has, which the sources of the forms
// and classes include: the frames, the resources, the precompiled header, the database
// registration, the grid, the conversions and the user calculation library.
const int kFrameworkHeaderRows[] = {1, 3, 11, 13, 14, 16, 18, 20};

// The section of the tool's settings that holds the login the generated web application uses
// when the model names none for its server.
const char kDatabaseDefaultsSection[] = "Generated Database Defaults";

// A default of that section: from the user's settings file, else from the settings shipped in
// the program folder.
CString DatabaseDefault(LPCTSTR key)
{
    const char missing[] = "\x01";
    CString value = AfxGetPrivateProfileString(kDatabaseDefaultsSection, key, missing, AfxGetAppName());
    if (value == missing)
        value = AfxGetPrivateProfileString(kDatabaseDefaultsSection, key, "", ProgramDirectory + "\\Orvo.ini");
    return value;
}

// The head, the name and one blank; for a name of at most limit characters, blanks up to the
// width of the whole line, so that what follows begins after width characters.
CString PaddedName(const CString& head, const CString& name, int limit, int width)
{
    CString text = head + name + " ";
    if (name.GetLength() <= limit)
        while (text.GetLength() < width)
            text += " ";
    return text;
}

struct FileRow
{
    CString patternPath;
    CString outputPath;
    CString parameterText;
    CString defaultFolder;
    int frameKind = 0;
    BOOL written = FALSE;
};

} // namespace

// ---- The project's string table and resource folders ----

void CCodeGenerator::AddModelStringTable()
{
    CStringTableSet strings(theModelDatabase.m_pDatabase);
    strings.Open();
    BOOL added = FALSE;
    for (; !strings.IsEOF(); strings.MoveNext()) {
        const CString& category = strings.m_StringTable_Category;
        if (category == "RESERVED" || category == "Reserved" || category == "reserved")
            continue;
        int value = strings.m_String_Value >= m_nNextResourceValue ? (int)strings.m_String_Value : m_nNextResourceValue;
        m_nNextResourceValue = value + 1;
        m_strSymbolsOther += PaddedName("#define ", strings.m_String_Name, 30, 40) + IntToText(value) + "\r\n";
        m_strResourceFor_APS_NEXT_RESOURCE_VALUE = "ResourceFor_APS_NEXT_RESOURCE_VALUE =\r\n";
        m_strResourceFor_APS_NEXT_RESOURCE_VALUE += "#define _APS_NEXT_RESOURCE_VALUE         " + IntToText(m_nNextResourceValue);
        if (!added)
            m_strStringtableAddInRcFile += "STRINGTABLE DISCARDABLE\r\nBEGIN\r\n";
        added = TRUE;
        m_strStringtableAddInRcFile += PaddedName("    ", strings.m_String_Name, 22, 28) + "\"" + strings.m_String_Caption + "\"\r\n";
    }
    if (added)
        m_strStringtableAddInRcFile += "END\r\n\r\n";
    strings.Close();
}

void CCodeGenerator::CopyResourceFolders()
{
    // A frame without pictures of its own has those of the window program.
    CString framePictures = m_strFramesFolder + "res";
    if (!AfxIsDirectory(framePictures))
        framePictures = ProgramDirectory + "\\Language\\Project Frames\\GeneralApplication\\res";
    const CString sources[] = {framePictures, ProgramDirectory + "\\User Picture",
                               ProgramDirectory + "\\使用者图片"};
    const CString targets[] = {"res", "User Picture", "使用者图片"};
    // The seen-name lists are shared: a picture name listed from one folder is not listed again.
    CString icons = ";", bitmaps = ";", jpegs = ";", videos = ";";
    for (int i = 0; i < 3; ++i) {
        CString target = m_strProjectFolder + targets[i];
        if (!AfxIsDirectory(target))
            AfxCreateDirectory(target);
        theModelService.CopyResourceFolder("GeneralApplication", m_strProjectName, sources[i], target);
        ListPictureResources(targets[i] + "/", target, icons, bitmaps, jpegs, videos);
    }
    // A button's picture that no picture folder holds has no resource: its button stays plain.
    for (const auto& [id, file] : m_buttonPictures)
        if (std::find(m_strPictureIds.begin(), m_strPictureIds.end(), id) == m_strPictureIds.end())
            theApp.WriteLog("The picture '" + file + "' of a button is in none of the picture folders (res, User "
                            "Picture, 使用者图片): the button shows no picture.");
    AddBrowserResources();
    CopyWebPages();
}

void CCodeGenerator::CopyWebPages()
{
    // A web program shows the model's pages from its located folder beside the program. Only a
    // folder below the project is filled: the program finds its pages there and nowhere else.
    // A program with browser buttons opens them from its folder "WWW".
    const CString pages = theApp.m_strProjectFolder + "\\WWW";
    if (!AfxIsDirectory(pages))
        return;
    if (m_nWebServerMode == 0) {
        if (m_bHasButtonWeb > 0) {
            if (!AfxIsDirectory(m_strProjectFolder + "WWW"))
                AfxCreateDirectory(m_strProjectFolder + "WWW");
            theModelService.CopyResourceFolder("", "", pages, m_strProjectFolder + "WWW");
        }
        return;
    }
    CString located = m_strHtmlDirectory;
    located.Replace("\\\\", "\\");
    const std::string relative = NormalizePath(located).GetString();
    if (located.IsEmpty() || located.Find(':') >= 0 || located.Left(1) == "\\" || located.Left(1) == "/" ||
        relative.find("..") != std::string::npos)
        return;
    const CString target = m_strProjectFolder + located;
    std::error_code error;
    std::filesystem::create_directories(NormalizePath(target).GetString(), error);
    theModelService.CopyResourceFolder("", "", pages, target);
}

// ---- Parameter texts ----

CString CCodeGenerator::CommonParameterText() const
{
    CString text = "Project_Is_WebApplication = " + IntToText(m_nWebServerMode) + ";\r\n";
    text += "GeneralApplication = " + m_strProjectName + ";\r\n";
    text += "WebPage_Of_GeneralApplication = " + m_strWebFormOwnerName + ";\r\n";
    text += "Project_Select_PositionSet = " + m_strPositionSetName + ";\r\n";
    text += "Project_Select_PositionSet_Current_Time = " + m_strPositionSetCurrentTime + ";\r\n";
    text += "Project_Select_PositionSet_Current_Page = " + m_strPositionSetCurrentPage + ";\r\n";
    text += "FormFile_UsedBy_ActorSet = " + m_strUserActorSetName + ";\r\n";
    text += EmptyDatabaseText();
    text += m_bHasButtonWeb != 0 ? "Project_Has_IEHtmlView = 1;\r\n\r\n" : "Project_Has_IEHtmlView = ;\r\n\r\n";
    return text;
}

CString CCodeGenerator::EmptyDatabaseText() const
{
    return m_strEmptyDatabaseLine.IsEmpty() ? CString("Empty_Database_Name = ;\r\n\r\n") : m_strEmptyDatabaseLine + "\r\n";
}

CString CCodeGenerator::WebServerBlock() const
{
    CString folders = "Web_HTML_Located_Directory = " + m_strHtmlDirectory + ";\r\n\r\n" +
                      "Web_HTML_Public_Directory = " + m_strHtmlPublicDirectory + ";\r\n\r\n";
    switch (m_nWebServerKind) {
    case 1:
        return "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = FALSE ;\r\n\r\n" + folders;
    case 2:
        return "Is_Apache_Web_Server = FALSE ;\r\n\r\nIs_Client_Application = FALSE ;\r\n\r\n" + folders;
    case 0:
        return "Is_Apache_Web_Server = TRUE ;\r\n\r\nIs_Client_Application = TRUE ;\r\n\r\n" + folders;
    default:
        return "Is_Client_Application = TRUE ;\r\n\r\n";
    }
}

CString CCodeGenerator::WebFormLines() const
{
    CString text = m_bHasButtonCreate == 1 ? "Web_Form_Has_Button_Create = 1 ;\r\n\r\n" : "Web_Form_Has_Button_Create = 0 ;\r\n\r\n";
    text += "Web_Form_Has_A_Self_Transfer =" + m_strWebFormSelfTransfer + ";\r\n\r\n";
    return text;
}

CString CCodeGenerator::ApplicationSourceText(const CString& common)
{
    // The connection of the web application: the model's row for the server, else the defaults.
    CString userId = DatabaseDefault("UID");
    CString password = DatabaseDefault("PWD");
    CString driver = "Microsoft Access Driver (*.mdb)";
    CString dataSource = "Database_One_connectstr";
    CString databaseFile = "Database_One.mdb";
    CString databaseFolder = "publicly-accessible directory\t\t( cgi-bin/db )";
    CString host = "localhost";
    {
        CODBC_DatabaseSet servers(theModelDatabase.m_pDatabase);
        servers.m_strFilter = "Web_Server_Product = '" + SqlQuote(m_strWebServerKind) + "'";
        servers.Open();
        if (!servers.IsEOF()) {
            userId = servers.m_UID;
            password = servers.m_PWD;
            driver = servers.m_Database_Driver;
            dataSource = servers.m_DSN;
            databaseFile = servers.m_DBQ;
            databaseFolder = servers.m_DB_Located_Directory;
            host = servers.m_Server_Host_Name;
            // The HTML folders of this row were taken by the preparation, ready for a literal.
        }
        servers.Close();
    }
    int open = databaseFolder.Find('(');
    if (open >= 0)
        databaseFolder = databaseFolder.Mid(open + 1);
    int close = databaseFolder.Find(')');
    if (close >= 0)
        databaseFolder = databaseFolder.Left(close);
    databaseFolder.TrimLeft(' ');

    CString text = common + WebServerBlock();
    const std::pair<const char*, CString> settings[] = {
        {"ODBC_Web_Server_Product = ", m_strWebServerKind}, {"ODBC_UID = ", userId},
        {"ODBC_PWD = ", password},                          {"ODBC_Database_Driver = ", driver},
        {"ODBC_DSN = ", dataSource},                        {"ODBC_DBQ = ", databaseFile},
        {"ODBC_DB_Located_Directory = ", databaseFolder},  {"ODBC_Server_Host_Name = ", host}};
    for (const auto& [name, value] : settings)
        text += name + value + ";\r\n\r\n";
    text += WebFormLines();
    // A parameter value ends at ";": the message map's own semicolons go in escaped.
    m_strAppFileOnCommandInMsgMap.Replace(";", "\\;");
    text += m_strAppFileOnCommandInMsgMap + ";\r\n";
    for (const CString* block : {&m_strAppFileFunctionDefinition_FormView, &m_strAppFileFunctionDefinition_DialogOnMenu,
                                 &m_strAppFileFunctionDefinition_WebForm, &m_strAppWebFormText,
                                 &m_strAppFileFunctionDefinition_Process})
        text += *block + "\r\n";
    auto addInclude = [this](const CString& setName) {
        CString line = "#include \"" + setName + ".h\"";
        if (m_strIncludeAddInAppFile.Find(line) < 0)
            m_strIncludeAddInAppFile += line + "\r\n";
    };
    if (!m_strPositionSetName.IsEmpty() && !m_strPositionSetKey.IsEmpty())
        addInclude(m_strPositionSetName);
    if (!m_strUserActorSetName.IsEmpty())
        addInclude(m_strUserActorSetName);
    text += m_strIncludeAddInAppFile + ";\r\n";
    text += m_strButtonUsedBy_Get_Position_From_UserNameID + "\r\n";
    text += EmptyDatabaseText();
    text += m_strWebFormAppText + "\r\n\r\n";
    // The testing programs name their start process in their record.
    text += "Start_Process_Name = " + m_strStartProcessName + ";\r\n\r\n";
    if (m_nWebServerMode != 0) {
        text += "Target_WebPage_File = " + m_strSubmitPageFile + ";\r\n";
        text += m_strReceivingDataLine + "\r\n";
        text += m_strHavePointToSelfLine + "\r\n";
    }
    return text;
}

CString CCodeGenerator::ApplicationHeaderText(const CString& common)
{
    CString text = common + WebServerBlock() + WebFormLines();
    text += m_strAppWebFormText + "\r\n";
    m_strAppHFileOnCommandInMsgMap.Replace(";", "\\;");
    text += m_strAppHFileOnCommandInMsgMap + ";\r\n";
    text += m_strButtonUsedBy_Get_Position_From_UserNameID + "\r\n";
    return text;
}

CString CCodeGenerator::RegistrationSourceText(const CString& common) const
{
    CString text = common;
    const std::pair<const char*, const CString*> settings[] = {
        {"Database_Driver = ", &m_strDatabaseDriver},     {"Database_User_ID = ", &m_strDatabaseUserId},
        {"Database_Password = ", &m_strDatabasePassword}, {"Database_Server = ", &m_strDatabaseServer},
        {"Database_Driver_Process = ", &m_strDatabaseDriverProcess}};
    for (const auto& [name, value] : settings)
        text += name + *value + ";\r\n\r\n";
    return text + WebServerBlock();
}

CString CCodeGenerator::ResourceScriptText(const CString& common)
{
    CString text = common;
    text += m_strIconAddInRcFile + ";\r\n";
    text += m_strAllIconFromResFile_AddInRcFile + "\r\n\r\n";
    text += m_strAllBitmapFromResFile_AddInRcFile + "\r\n\r\n";
    text += m_strAllAviFromResFile_AddInRcFile + "\r\n\r\n";
    text += m_strMenuAddInRcFile + ";\r\n";
    text += m_strAcceleratorAddInRcFile + ";\r\n";
    text += "DialogFormInvokeMenuAddInRcFile = \r\n";
    {
        // The main menu's form commands, expanded in place; the result is not examined.
        const CString key = "\\FormView\\GeneralForm_Call_The_Form_View\\Form_View_Command_Set_Menu_In_App_File_MenuBar";
        CString builtIn = theFormStore.LoadBuiltInPattern(m_bRemoteControl == 1 ? 7 : 1,
                                                          m_bRemoteControl == 1 ? "\\GeneralCommunication" : "\\GeneralApplication",
                                                          -1, key, 0);
        auto engine = std::make_unique<CPatternEngine>(CString());
        CString commands;
        engine->GenerateFromPattern(ProgramDirectory + "\\Language\\Project Frames" + key, m_strMenuFormCommandList,
                                    CString(), &commands, builtIn);
        m_strMenuFormCommandList = commands;
    }
    text += m_strMenuFormCommandList + ";\r\n\r\n";
    text += m_strDialogAddInRcFile + ";\r\n\r\n";
    text += m_strVersionAddInRcFile + ";\r\n\r\n";
    AddModelStringTable();
    text += m_strStringtableAddInRcFile + ";\r\n\r\n";
    return text;
}

CString CCodeGenerator::ResourceHeaderText(const CString& common)
{
    // The registered pictures' ids first; a refused id has been reported and flagged.
    AddResourceSymbols(m_nPictureIdCount, m_strPictureIds.data());
    CString text = common + "ResourceForNameDefinitions =\r\n";
    text += m_strSymbolsOther + m_strSymbolsCommand + m_strSymbolsControl + m_strSymbolsDialog + ";\r\n";
    for (const CString* next : {&m_strResourceFor_APS_NEXT_RESOURCE_VALUE, &m_strResourceFor_APS_NEXT_COMMAND_VALUE,
                                &m_strResourceFor_APS_NEXT_CONTROL_VALUE, &m_strResourceFor_APS_NEXT_SYMED_VALUE})
        text += *next + ";\r\n";
    return text;
}

// ---- The file table and its loop ----

namespace {

// The member functions a source text defines for a class: the names between "Class::" and "(".
std::set<std::string> DefinedMembers(const std::string& source, const std::string& className)
{
    std::set<std::string> names;
    const std::string prefix = className + "::";
    for (size_t at = source.find(prefix); at != std::string::npos; at = source.find(prefix, at + 1)) {
        if (at > 0 && IsIdentifierChar(source[at - 1]))
            continue;
        size_t begin = at + prefix.size(), end = begin;
        while (end < source.size() && IsIdentifierChar(source[end]))
            ++end;
        if (end > begin && end < source.size() && source[end] == '(')
            names.insert(source.substr(begin, end - begin));
    }
    return names;
}

// Whether a header text names a function: the name standing alone, followed by "(".
BOOL DeclaresFunction(const std::string& header, const std::string& name)
{
    for (size_t at = header.find(name + "("); at != std::string::npos; at = header.find(name + "(", at + 1))
        if (at == 0 || !IsIdentifierChar(header[at - 1]))
            return TRUE;
    return FALSE;
}

// The row of a form-command block whose command (field 4) is the one given: its fields, or none.
std::vector<CString> FormCommandRow(const CString& block, const CString& command)
{
    int start = block.Find("\r\n", block.Find('(')) + 2;
    while (start > 1 && start < block.GetLength()) {
        int end = block.Find("\r\n", start);
        CString line = end < 0 ? block.Mid(start) : block.Mid(start, end - start);
        std::vector<CString> fields;
        for (int from = 0;;) {
            int semicolon = line.Find(';', from);
            CString field = semicolon < 0 ? line.Mid(from) : line.Mid(from, semicolon - from);
            field.Trim();
            fields.push_back(field);
            if (semicolon < 0)
                break;
            from = semicolon + 1;
        }
        if (fields.size() > 3 && fields[3] == command)
            return fields;
        if (end < 0)
            break;
        start = end + 2;
    }
    return {};
}

} // namespace

void CCodeGenerator::CheckApplicationCommands(const CString& sourceText, const CString& headerText)
{
    const std::string appClass = ("C" + m_strProjectName + "App").Str();
    const std::string header = headerText.Str();
    const struct
    {
        const CString* block;
        const char* kind;
        const char* chineseKind;
    } kinds[] = {{&m_strAppFileFunctionDefinition_FormView, "form", "表单"},
                 {&m_strAppFileFunctionDefinition_DialogOnMenu, "dialog", "对话框"},
                 {&m_strAppFileFunctionDefinition_WebForm, "web form", "网页表单"}};
    for (const std::string& name : DefinedMembers(sourceText.Str(), appClass)) {
        if (DeclaresFunction(header, name))
            continue;
        const CString function = CString(appClass.c_str()) + "::" + name.c_str() + "()";
        CString text = NativeLanguageMode
            ? "出错! 函数 " + function + " 在 " + m_strProjectName + ".cpp 中有定义, 在 " + m_strProjectName +
                  ".h 中没有声明: 这个程序不能编译.\n"
            : "Error! The function " + function + " is defined in " + m_strProjectName + ".cpp and not declared in " +
                  m_strProjectName + ".h: the program can not be compiled.\n";
        CString reason = NativeLanguageMode ? "请检查应用程序的模式文件." : "Please check the patterns of the application.";
        if (name.rfind("On", 0) == 0)
            for (const auto& kind : kinds) {
                std::vector<CString> row = FormCommandRow(*kind.block, CString(name.c_str() + 2));
                if (row.empty())
                    continue;
                const BOOL onMenu = row.size() > 12 && !row[12].IsEmpty();
                if (NativeLanguageMode)
                    reason = CString("这是") + kind.chineseKind + " '" + row[1] + "' (id= " + row[2] + ") 的命令" +
                             (onMenu ? CString(", 请检查应用程序的模式文件.")
                                     : CString(", 它不在菜单 'Table' 上, 不需要这个命令; 请检查应用程序的模式文件."));
                else
                    reason = CString("It is the command of the ") + kind.kind + " '" + row[1] + "' (id= " + row[2] + ")" +
                             (onMenu ? CString("; please check the patterns of the application.")
                                     : CString(", which is not on the menu 'Table' and has no command there; please "
                                               "check the patterns of the application."));
                break;
            }
        ReportError(text + reason);
    }
}

std::vector<CString> CCodeGenerator::FrameworkHeaderNames()
{
    std::vector<CString> names;
    for (int row : kFrameworkHeaderRows)
        names.push_back(kFrameworkFiles[row]);
    return names;
}

std::vector<CString> CCodeGenerator::FrameworkFileNames()
{
    std::vector<CString> names = {MainProgramFileName(".h"), MainProgramFileName(".cpp")};
    for (const char* name : kFrameworkFiles)
        if (name && std::find(names.begin(), names.end(), CString(name)) == names.end())
            names.push_back(name);
    return names;
}

std::vector<CString> CCodeGenerator::ProjectFileNames(const CString& projectName)
{
    std::vector<CString> names;
    for (LPCTSTR part : {"", "Doc", "View"})
        for (LPCTSTR ending : {".h", ".cpp"})
            names.push_back(projectName + part + ending);
    return names;
}

std::vector<CString> CCodeGenerator::ProjectHeaderGuards(const CString& projectName)
{
    std::vector<CString> guards;
    for (LPCTSTR part : {"", "DOC", "VIEW"})
        guards.push_back("__" + projectName + part + "_H__");
    return guards;
}

void CCodeGenerator::WriteFrameworkFiles()
{
    const CString common = CommonParameterText();
    const BOOL web = m_nWebServerMode != 0;
    const BOOL remote = m_bRemoteControl == 1;
    const CString& N = m_strProjectName;
    const CString frames = ProgramDirectory + "\\Language\\Project Frames";
    std::vector<FileRow> rows(kFrameworkRows);

    auto set = [&](int r, const CString& key, const CString& output, const CString& parameters, BOOL written) {
        FileRow& row = rows[r];
        // A key with its own folder names it; the others are patterns of the kind's frame, or of
        // the frame it inherits from, looked up on disk for a row that is written only.
        if (written)
            row.patternPath = key.Left(1) == "\\" ? frames + key : FramePatternPath(m_strFramesFolder + key);
        row.outputPath = m_strProjectFolder + output;
        row.parameterText = parameters;
        row.written = written;
        if (remote) {
            BOOL own = (r >= 14 && r <= 17) || r == 20 || r == 21;
            row.defaultFolder = own ? CString() : CString("\\GeneralCommunication");
            row.frameKind = own ? 0 : 7;
        } else if (r == 14 || r == 15) {
            row.defaultFolder = "\\Database_Register";
        } else if (r == 16 || r == 17) {
            row.defaultFolder = "\\Table Set";
        } else if (r != 20 && r != 21) {
            row.defaultFolder = "\\GeneralApplication";
            row.frameKind = 1;
        }
    };
    // Rows of fixed names from the first on, one a key.
    auto range = [&](int first, std::initializer_list<const char*> keys, BOOL written) {
        int r = first;
        for (const char* key : keys) {
            set(r, key, kFrameworkFiles[r], common, written);
            ++r;
        }
    };

    range(0, {"ChildFrmCPP", "ChildFrmH", "MainFrmCPP", "MainFrmH"}, TRUE);
    // The resource script and header are composed before the application texts consume the
    // collected blocks, and both before either is written.
    CString scriptText = ResourceScriptText(common);
    CString headerText = ResourceHeaderText(common);
    set(4, web ? "GeneralApplicationWebAppCPP" : "GeneralApplicationCPP", N + ".cpp", ApplicationSourceText(common), TRUE);
    set(5, web ? "GeneralApplicationWebAppH" : "GeneralApplicationH", N + ".h", ApplicationHeaderText(common), TRUE);
    set(6, "GeneralApplicationRC", N + ".rc", scriptText, TRUE);
    const char* const documentRows[][2] = {{"GeneralApplicationDocCPP", "Doc.cpp"},
                                           {"GeneralApplicationDocH", "Doc.h"},
                                           {"GeneralApplicationViewCPP", "View.cpp"},
                                           {"GeneralApplicationViewH", "View.h"}};
    for (int r = 7; r <= 10; ++r)
        set(r, documentRows[r - 7][0], N + documentRows[r - 7][1], common, TRUE);
    set(11, "ResourceH", kFrameworkFiles[11], headerText, TRUE);
    range(12, {"StdAfxCPP", "StdAfxH"}, TRUE);
    set(14, web ? "\\Database_Register\\DatabaseRegisterWebH" : "\\Database_Register\\DatabaseRegisterH",
        kFrameworkFiles[14], common, TRUE);
    set(15, web ? "\\Database_Register\\DatabaseRegisterWebCPP" : "\\Database_Register\\DatabaseRegisterCPP",
        kFrameworkFiles[15], RegistrationSourceText(common), TRUE);
    range(16, {"\\GeneralApplication\\CommonOpenSourceH", "\\GeneralApplication\\CommonOpenSourceCPP"}, TRUE);
    range(18, {"ConvertH", "ConvertCPP"}, TRUE);
    // The user calculation library's remainders are the user's own: read from the data folder.
    range(20, {"User_CalculationH__REMAIN", "User_CalculationCPP__REMAIN"}, TRUE);
    rows[20].patternPath = UserCalculationRemainderPath(TRUE);
    rows[21].patternPath = UserCalculationRemainderPath(FALSE);
    const BOOL editWindow = m_bHasEditWindow >= 1;
    range(22, {"ColorEditWndH", "ColorEditWndCPP", "ColorizerH", "ColorizerCPP", "ScriptTextH", "ScriptTextCPP", "UndoFrameH",
               "UndoFrameCPP"},
          editWindow);
    range(30, {"CommonOpenResourceH"}, FALSE);
    range(31, {"GrammarColorizerH", "GrammarColorizerCPP", "ScrollDialogH", "ScrollDialogCPP"}, editWindow);
    range(35, {"IEHtmlViewH", "IEHtmlViewCPP", "IEHtmlDocH", "IEHtmlDocCPP", "IEHtmlFrmH", "IEHtmlFrmCPP", "IEHtmlDocument2H",
               "IEHtmlDocument2CPP", "IEHtmlObjH", "ShowIEInfoDlgH", "ShowIEInfoDlgCPP"},
          m_bHasButtonWeb >= 1);
    // The trace client of a remote-controlled program; no other kind has these rows.
    range(46, {"ClientSocketH", "ClientSocketCPP"}, remote);
    range(50, {"CommonOpenSourceH", "CommonOpenSourceCPP"}, m_bUsesCommonOpenSource >= 1);
    // The memory drawing header goes with the support sources that list it, and with the grid
    // (_CommonOpenSource.h), which includes it.
    range(52, {"MemDCH"}, m_strMakeFileHFile.Find("\n_memdc;h;h;") >= 0 || rows[16].written || rows[50].written);
    range(53, {"BCMENUH", "BCMENUCPP", "BTNSTH", "BTNSTCPP"}, m_bUsesPictureButtons >= 1);
    range(57, {"WEBFORMSTRINGH", "WEBFORMSTRINGCPP", "WEBFORMPARSEHTMH", "WEBFORMPARSEHTMCPP", "WEBFORMDICTH", "WEBFORMDICTCPP",
               "WEBFORMCGILibH", "WEBFORMCGILibCPP", "WEBFORMARRAYH", "WEBFORMARRAYCPP"},
          m_nWebServerMode >= 1 || m_bHasWebForm >= 1);

    CString applicationTexts[2]; // the source and the header as written
    for (int r = 0; r < (int)rows.size(); ++r) {
        const FileRow& row = rows[r];
        if (!row.written)
            continue;
        const BOOL remainder = r == 20 || r == 21;
        const BOOL plainStore = r == 50 || r == 51;
        CString text;
        if (!ExpandProjectPattern(row.patternPath, remainder ? CString() : row.patternPath, plainStore ? 1 : row.frameKind,
                                  plainStore ? CString() : row.defaultFolder, plainStore ? -1 : r, row.parameterText,
                                  CString(), &text, "row " + IntToText(r) + " ('" + row.outputPath + "')"))
            return;
        // "\;" stands for a semicolon inside a parameter value; "^^t" for a tab escape.
        text.Replace("\\;", ";");
        text.Replace("^^t", "\\t");
        if (!WriteProjectText(row.outputPath, text,
                              "1. The File (" + IntToText(r) + " ) Does Not Exist Or Could Not Be Read: " + row.outputPath))
            return;
        if (r == 4 || r == 5)
            applicationTexts[r - 4] = text;
    }
    CheckApplicationCommands(applicationTexts[0], applicationTexts[1]);
}
