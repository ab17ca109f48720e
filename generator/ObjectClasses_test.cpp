// The object class files: the header and source pair of a root object with its classes in
// dependency order, the process methods as state loops, the members and method declarations, the
// typed variable lists, and the faults reported while the classes are built. The model is given
// as the record lists the preparation leaves, in the shape it leaves them.

#include "generator/CodeGenerator.h"

#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "platform/core/ObList.h"
#include "platform/core/Path.h"
#include "testing/Golden.h"
#include "testing/OrvoTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

namespace {

class ObjectClassesTest : public OrvoTest
{
public:
    void SetUp() override
    {
        m_model.EmptyAllTables();
        g = m_model.Prepare("Sales");
        for (CObList** list :
             {&g->m_pObjectList, &g->m_pMemberList, &g->m_pTableList, &g->m_pDataTypeList, &g->m_pBaseLinkList,
              &g->m_pClassSourceList, &g->m_pProcessList, &g->m_pProcessIncludeList, &g->m_pProcessObjectList,
              &g->m_pProcessPlacementList, &g->m_pStateList, &g->m_pWorkflowLinkList, &g->m_pProcessCallList,
              &g->m_pProcessCallEndList, &g->m_pSubProcessPairList, &g->m_pProcessVariableList,
              &g->m_pSystemNameList}) {
            if (!*list)
                *list = new CObList(10);
            for (CGenMatterRecord* record : GeneratorFixture::Records(*list))
                delete record;
            (*list)->RemoveAll();
        }
        g->m_bDataError = 0;
        g->m_strStaticStorageType = "static";
        g->m_strGlobalStorageType = "global";
        g->m_strUniqueBeginState = "Start";
        g->m_strProjectFolder = m_output.Path() + "/Sales\\";
        m_model.ClearBoxes();
    }

    static CGenMatterRecord* Add(CObList* list)
    {
        auto* record = new CGenMatterRecord;
        list->AddTail(record);
        return record;
    }
    // An object of the tree of root; its class name as the preparation makes it.
    CGenMatterRecord* Object(long id, LPCTSTR name, LPCTSTR dataType, long root, LPCTSTR access = "public",
                             LPCTSTR storage = "")
    {
        CGenMatterRecord* r = Add(g->m_pObjectList);
        SetObjectId(*r, id);
        SetObjectRootId(*r, root);
        SetObjectName(*r, name);
        SetObjectClassName(*r, id == root ? CString(name) : "C" + CString(name) + "__" + IntToText(id));
        SetObjectAccess(*r, access);
        SetObjectDataType(*r, dataType);
        SetObjectStorage(*r, storage);
        return r;
    }
    // An item link; kind 1 a label, 2 a button.
    CGenMatterRecord* Item(long owner, long item, long kind = 0, LPCTSTR itemAccess = "public")
    {
        CGenMatterRecord* owning = g->FindObjectRecord(owner);
        CGenMatterRecord* member = g->FindObjectRecord(item);
        CGenMatterRecord* r = Add(g->m_pMemberList);
        SetMemberLinkContainerId(*r, owner);
        SetMemberLinkMemberId(*r, item);
        SetMemberLinkFlags(*r, kind);
        SetMemberLinkMemberName(*r, member ? ObjectNameOf(*member) : CString());
        SetMemberLinkMemberAccess(*r, itemAccess);
        if (owning) {
            SetMemberLinkContainerName(*r, ObjectNameOf(*owning));
            SetMemberLinkContainerAccess(*r, ObjectAccessOf(*owning));
            SetMemberLinkClassName(*r, ObjectClassNameOf(*owning));
            SetMemberLinkInstanceName(*r, "O" + ObjectNameOf(*owning) + "__" + IntToText(owner));
            SetMemberLinkContainerStorage(*r, ObjectStorageOf(*owning));
            SetMemberLinkContainerIsTable(*r, ObjectDataTypeOf(*owning).Left(14) == "Database Table" ? 1 : 0);
            if (member)
                SetObjectInTable(*member, MemberLinkContainerIsTable(*r));
        }
        return r;
    }
    void DataType(LPCTSTR name, LPCTSTR className, LPCTSTR initial, LPCTSTR message = "")
    {
        CGenMatterRecord* r = Add(g->m_pDataTypeList);
        SetDataTypeName(*r, name);
        SetDataTypeClassName(*r, className);
        SetDataTypeInitialValue(*r, initial);
        SetDataTypeInclude(*r, message);
    }
    CGenMatterRecord* Process(long id, LPCTSTR callText, LPCTSTR category, LPCTSTR returnType = "",
                              long hasLinks = 0, LPCTSTR code = "", LPCTSTR method = "")
    {
        CGenMatterRecord* r = Add(g->m_pProcessList);
        SetProcessId(*r, id);
        SetProcessHasLinks(*r, hasLinks);
        SetProcessCallText(*r, callText);
        SetProcessAccess(*r, "public");
        SetProcessMethodFunction(*r, method);
        SetProcessReturnType(*r, returnType);
        SetProcessCategory(*r, category);
        SetProcessCode(*r, code);
        SetProcessName(*r, CString(callText) + " name");
        return r;
    }
    void Link(long process, long object)
    {
        CGenMatterRecord* r = Add(g->m_pProcessObjectList);
        SetProcessLinkProcess(*r, process);
        SetProcessLinkObject(*r, object);
    }
    // The class of a process: the object whose class holds it.
    CGenMatterRecord* Placement(long process, long object, LPCTSTR classObjectName = "", long hasBoxes = 0)
    {
        CGenMatterRecord* o = g->FindObjectRecord(object);
        CGenMatterRecord* r = Add(g->m_pProcessPlacementList);
        SetProcessClassId(*r, process);
        SetProcessClassHasBoxes(*r, hasBoxes);
        SetProcessClassRootObject(*r, o ? ObjectRootIdOf(*o) : -1);
        SetProcessClassObjectId(*r, object);
        SetProcessClassObjectName(*r, classObjectName);
        if (o) {
            SetProcessClassName(*r, ObjectClassNameOf(*o));
            SetProcessClassInstanceName(*r, "O" + ObjectNameOf(*o) + "__" + IntToText(object));
        }
        return r;
    }
    void SubProcess(long parent, long child, LPCTSTR callText, LPCTSTR access = "public",
                    LPCTSTR classObjectName = "")
    {
        CGenMatterRecord* r = Add(g->m_pSubProcessPairList);
        SetSubProcessLinkParent(*r, parent);
        SetSubProcessLinkChild(*r, child);
        SetSubProcessLinkCallText(*r, callText);
        SetSubProcessLinkAccess(*r, access);
        SetSubProcessLinkClassObjectName(*r, classObjectName);
    }
    void State(long tag, long workflow, LPCTSTR name, LPCTSTR condition = "")
    {
        CGenMatterRecord* r = Add(g->m_pStateList);
        SetWorkflowStateTag(*r, tag);
        SetWorkflowStateProcess(*r, workflow);
        SetWorkflowStateName(*r, name);
        SetWorkflowStateCondition(*r, condition);
    }
    // A state link of a workflow: into state (code name given), from box prev, on to box next.
    void StateLink(long workflow, long state, long prev, long next, LPCTSTR codeName, LPCTSTR beginState = "",
                   LPCTSTR prevEnds = "", LPCTSTR progName = "", LPCTSTR showName = "")
    {
        CGenMatterRecord* r = Add(g->m_pWorkflowLinkList);
        SetWorkflowLinkProcess(*r, workflow);
        SetWorkflowLinkState(*r, state);
        SetWorkflowLinkPreviousBox(*r, prev);
        SetWorkflowLinkNextBox(*r, next);
        SetWorkflowLinkStateCodeName(*r, codeName);
        SetWorkflowLinkNextBeginStateName(*r, beginState);
        SetWorkflowLinkPreviousEnds(*r, prevEnds);
        SetWorkflowLinkStateName(*r, progName);
        SetWorkflowLinkStateShowName(*r, showName);
    }
    // A box of a workflow calling a process, with its end-state record.
    void Box(long workflow, long tag, long called, LPCTSTR callText, LPCTSTR category, LPCTSTR values = "",
             LPCTSTR classObjectName = "")
    {
        CGenMatterRecord* r = Add(g->m_pProcessCallList);
        SetWorkflowBoxProcess(*r, workflow);
        SetWorkflowBoxTag(*r, tag);
        SetWorkflowBoxCalled(*r, called);
        SetWorkflowBoxCallText(*r, callText);
        SetWorkflowBoxParameterValues(*r, values);
        SetWorkflowBoxClassObjectName(*r, classObjectName);
        SetWorkflowBoxCategory(*r, category);
        CGenMatterRecord* e = Add(g->m_pProcessCallEndList);
        SetBoxLinkProcess(*e, workflow);
        SetBoxLinkTag(*e, tag);
        SetBoxLinkCalled(*e, called);
    }
    void Variable(long process, LPCTSTR className, LPCTSTR name, long local, long root, long rootObject,
                  LPCTSTR initial = "", LPCTSTR sourceFile = "")
    {
        CGenMatterRecord* r = Add(g->m_pProcessVariableList);
        SetProcessVariableProcess(*r, process);
        SetProcessVariableClassObject(*r, -1);
        SetProcessVariableRootProcess(*r, root);
        SetProcessVariableIsLocal(*r, local);
        SetProcessVariableRootObject(*r, rootObject);
        SetProcessVariableClassName(*r, className);
        SetProcessVariableName(*r, name);
        SetProcessVariableInitialValue(*r, initial);
        SetProcessVariableSourceFile(*r, sourceFile);
    }

    // A class index of its own for the texts a test writes directly.
    void OpenClass(long objectId, LPCTSTR className)
    {
        g->IndexClassFileRecords();
        g->ResetHeaderSections();
        g->InitGlobalSections();
        g->m_classTexts.clear();
        g->m_nClassObjectIds.clear();
        g->m_nCurrentClass = 0;
        g->ClearClassTexts(0);
        g->m_nClassObjectIds[0] = objectId;
        g->InitClassDeclarationSections();
        g->InitConstructorSections(className);
    }
    CCodeGenerator::CClassTexts& Class() { return g->m_classTexts[g->m_nCurrentClass]; }
    // Declares a process of the open class as the class builder does.
    void Method(long classObject, long process, LPCTSTR className)
    {
        CString callText, returnType;
        for (CGenMatterRecord* r : GeneratorFixture::Records(g->m_pProcessList))
            if (ProcessIdOf(*r) == process) {
                callText = ProcessCallTextOf(*r);
                returnType = ProcessReturnTypeOf(*r);
                break;
            }
        g->DeclareProcessMethod(classObject, process, callText, returnType, className);
        Class().m_strClassFunctions += "\r\n" + Class().m_strMethodBody;
        Class().m_strMethodBody.Empty();
    }

    std::string FileText(LPCTSTR name) const { return ReadFileBytes(m_output.Path() + "/Sales/" + name); }

    GeneratorFixture m_model;
    TempFolder m_output;
    std::unique_ptr<CCodeGenerator> g;
};

// The fixture's root: Orders (stored globally) owns the item CItem__5, which comes later in the
// object list, a table Line with a column of a user data type, a label, a button and a long-named
// object whose class name is 50 characters long; Line derives from CObject as the loader links
// every table.
void AddOrdersTree(ObjectClassesTest& t, CCodeGenerator& g)
{
    (void)g;
    t.Object(1, "Orders", "Database", 1, "public", "global");
    t.Object(7, "Line", "Database Table", 1);
    // The preparation gives an object of a user data type the type's class.
    SetObjectClassName(*t.Object(8, "Qty", "Long Number", 1), "long");
    SetObjectClassName(*t.Object(9, "Line_ID", "Database Auto Key Long", 1), "long");
    t.Object(5, "Item", "Form", 1);
    t.Object(10, "Caption", "Label", 1);
    t.Object(11, "OK_Button", "Button Save", 1);
    t.Object(12, "A_Name_Of_Forty_Five_Characters_For_The_Title", "Dialog", 1);
    t.Object(13, "Note", "Object List", 1, "private");
    t.DataType("Long Number", "long", "0", "#include <limits.h>");
    t.DataType("Database Auto Key Long", "long", "0");
    t.Item(1, 5);
    t.Item(1, 7);
    t.Item(1, 10, 1);
    t.Item(1, 11, 2);
    t.Item(1, 12);
    t.Item(5, 13, 0, "protected");
    t.Item(7, 8);
    t.Item(7, 9);
    CGenMatterRecord* base = ObjectClassesTest::Add(g.m_pBaseLinkList);
    SetBaseLinkBaseObject(*base, -1);
    SetBaseLinkDerivedObject(*base, 7);
    SetBaseLinkAccess(*base, "public");
    SetBaseLinkBaseClass(*base, "CObject");
    CGenMatterRecord* table = ObjectClassesTest::Add(g.m_pTableList);
    SetTableId(*table, 7);
    SetTableSaveFilter(*table, "\"[Line_ID] = \" + theCnv.Long_To_String(*Line_ID)");
}

TEST_F(ObjectClassesTest, TheClassFilesOfARootObject)
{
    AddOrdersTree(*this, *g);
    g->m_strProjectName = "Sales";
    Variable(40, "long", "Total_Count", 0, 40, 1, "0", "#include \"a.h\"; ;#include \"b.h\";#include \"a.h\"");
    Variable(40, "long", "Total_Count", 0, 40, 1);
    Variable(40, "int", "Local_One", 1, 40, 1);
    Process(40, "Run_Orders", "Process", "", 0, "x = 1;");
    Link(40, 1);
    int files = 0;

    g->WriteObjectClassFiles(1, 1, "Orders", m_output.Path() + "/Sales", files);

    EXPECT_EQ(files, 1);
    EXPECT_GOLDEN(FileText("Orders.h"), "Orders.h");
    EXPECT_GOLDEN(FileText("Orders.cpp"), "Orders.cpp");
    EXPECT_GE(g->m_strSourceHFiles.Find("SOURCE=.\\Orders.h\r\n"), 0);
    EXPECT_GE(g->m_strMakeFileCPPFile.Find("Orders;cpp;cpp;\r\n"), 0);
    EXPECT_EQ(g->m_bDataError, 0) << m_model.LogText();
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(ObjectClassesTest, ATreeOfButtonsAndLabelsGivesTheSectionsAlone)
{
    Object(1, "Panel", "Label", 1);
    Object(2, "Go", "Button Run", 1);
    Item(1, 2, 2);
    g->m_bTestingGlobalState = 1;
    g->m_nStartRootObjectId = 9;
    int files = 0;
    g->WriteObjectClassFiles(1, 1, "Panel", m_output.Path() + "/Sales", files);
    std::string header = FileText("Panel.h");
    std::string source = FileText("Panel.cpp");
    EXPECT_EQ(header.find("class "), std::string::npos);
    EXPECT_NE(header.find("    //-- H Class Pre-Declaration Section\r\n#endif\r\n"), std::string::npos);
    EXPECT_NE(source.find("#include \"main_start_program.h\"\r\n"), std::string::npos);
    EXPECT_NE(source.find("extern int AutoTestingGlobalState_Path_Tag;\r\n"), std::string::npos);
    EXPECT_EQ(source.find("//****"), std::string::npos);
}

TEST_F(ObjectClassesTest, ProcessMethodsAsStateLoops)
{
    Object(1, "Orders", "Database", 1);
    Object(2, "Clerk", "Database", 2);
    DataType("Real", "double", "0.0");
    DataType("Whole", "int", "0");
    // The workflow of Run_Order: Start_12 leads to Check_Stock (long, same class, two typed
    // values), whose end state Paid_14 leads to a command; Ready_13 (case Start_1a) leads to a
    // boolean call with yes and no states; Again_17 leads back into Check_Stock; Later_18 leads
    // to a process of the class Clerk.
    Process(30, "Run_Order", "Process", "", 1);
    Process(40, "Check_Stock", "Process", "long");
    Process(41, "On_Print_5();", "Program Command");
    Process(42, "Is_Big", "Process", "bool");
    Process(43, "Serve", "Process");
    Placement(30, 1);
    Placement(40, 1);
    Placement(43, 2);
    SubProcess(30, 40, "Check_Stock");
    SubProcess(30, 41, "On_Print_5();");
    SubProcess(50, 43, "Serve");
    State(12, 30, "Start");
    State(14, 30, "Paid");
    State(15, 30, "Yes");
    State(16, 30, "No");
    State(17, 30, "Again", "Total > 5");
    StateLink(30, 12, -1, 101, "Start_12", "Start_12");
    StateLink(30, 13, -1, 102, "Ready_13", "Start_1a");
    StateLink(30, 14, 101, 103, "Paid_14", "Paid_14", ";Paid");
    StateLink(30, 15, 102, -1, "Yes_15", "", "", "Yes", "Yes");
    StateLink(30, 16, 102, -1, "No_16", "", "", "No", "No");
    StateLink(30, 17, 102, 101, "Again_17", "Again_17");
    StateLink(30, 18, -1, 104, "Later_18", "Later_18");
    Box(30, 101, 40, "Check_Stock", "Process", "(long)5; \"abc\"");
    Box(30, 102, 42, "if (Total > 100)", "Process");
    Box(30, 103, 41, "On_Print_5();", "Program Command");
    Box(30, 104, 43, "Serve", "Process");
    // Without a workflow: a null process, default returns by type and code with and without
    // its return; one with links but no box writes the Initial case.
    Process(31, "Idle", "Process", "", 1);
    Process(32, "Rate", "Process", "double");
    Process(33, "Count", "Process", "int");
    Process(34, "Done", "Process", "", 0, "x = 1;\r\n    return TRUE;");
    Process(35, "Bump", "Process", "", 0, "x = 1;");
    Process(36, "Nothing", "Process");
    OpenClass(1, "Orders");

    for (long process : {30, 31, 32, 33, 34, 35, 36})
        Method(1, process, "Orders");

    EXPECT_GOLDEN((Class().m_strPublicFunctions + Class().m_strClassFunctions).Str(), "ProcessMethods.cpp.txt");
    EXPECT_EQ(g->m_strCppIncludes, (std::vector<CString>{"#include \"Clerk.h\""}));
    EXPECT_TRUE(m_model.BoxTexts().empty());
}

TEST_F(ObjectClassesTest, AConflictOfExitStatesIsAWarning)
{
    Object(1, "Orders", "Database", 1);
    Process(30, "Run_Order", "Process", "", 1);
    StateLink(30, 12, -1, 102, "Start_12", "Start_12");
    StateLink(30, 15, 102, -1, "Ok_15", "", "", "Ok", "Ok");
    StateLink(30, 16, 102, -1, "Yes_16", "", "", "Yes", "Yes");
    Box(30, 102, 42, "if (Total > 100)", "Process");
    OpenClass(1, "Orders");
    Method(1, 30, "Orders");
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Warning! One question command has two conflit exit-state names: 'Ok_15' and "
                                    "'Yes_16'. \nPlease fix their exit-state typed names to be 'yes' and 'no'."}));
}

TEST_F(ObjectClassesTest, MembersAndMethodDeclarations)
{
    Object(1, "Shop", "Database", 1);
    Object(6, "Staff", "Database Table", 1);
    Object(7, "Order", "Dialog", 1);
    Object(2, "Names", "Object List", 1, "public");
    Object(3, "Price", "Money", 1, "public");
    Object(4, "Cost", "Money", 1, "public");
    Object(8, "Tally", "Long Number", 1, "public", "static");
    Object(9, "Boss", "Database", 1, "private", "global");
    Object(10, "Hidden", "Database", 1, "private");
    Object(11, "Guarded", "Database", 1, "public");
    DataType("Money", "CMoney", "CMoney(0)", "#include \"Money.h\";#include \"Cents.h\"");
    DataType("Long Number", "long", "0");
    for (long member : {2, 3, 4, 9, 10})
        Item(1, member);
    Item(1, 11, 0, "protected");
    Item(6, 8);
    Process(60, "Add", "Process", "", 0, "", "Total = Add(long, long)");
    Process(61, "Clear", "Process", "", 0, "", "Clear()");
    Process(62, "Take", "Process", "BOOL", 0, "", "Take(Order:7&, Shop:1*)");
    Process(63, "Show_Form", "Program Form Waiting");
    Process(64, "Step", "Process");
    Process(65, "Inner", "Process");
    SubProcess(60, 63, "Show_Form");
    SubProcess(63, 65, "Inner");
    SubProcess(60, 64, "Step", "protected");
    SubProcess(64, 65, "Inner", "private");
    SubProcess(60, 65, "Inner", "private");
    OpenClass(1, "Shop");
    for (long member : {2, 3, 4, 9, 10, 11}) {
        g->m_strMemberAccess = member == 11 ? "protected" : "public";
        g->DeclareClassMember(member, "Shop");
    }
    CString seen = ";60;";
    g->DeclareProcessMethod(1, 60, "Add", "", "Shop");
    g->DeclareSubProcessMethods(1, 60, "Shop", &seen);
    g->DeclareProcessMethod(1, 61, "Clear", "", "Shop");
    g->DeclareProcessMethod(1, 62, "Take", "BOOL", "Shop");
    CCodeGenerator::CClassTexts shop = Class();
    g->m_nCurrentClass = 1;
    g->ClearClassTexts(1);
    g->InitClassDeclarationSections();
    g->InitConstructorSections("CStaff__6");
    g->m_strMemberAccess = "public";
    g->DeclareClassMember(8, "CStaff__6");
    CCodeGenerator::CClassTexts staff = Class();

    struct Case
    {
        const char* what;
        CString text;
        const char* part;
    };
    const Case cases[] = {
        {"an Object List keeps its class and gets no value", shop.m_strConstructorBody,
         "    Names = new CNames__2;\r\n    Price"},
        {"a typed member gets its value", shop.m_strConstructorBody, "    Price = new CMoney;\r\n    *Price = CMoney(0);\r\n"},
        {"a global member is public", shop.m_strPublicMembers, "    CBoss__9* Boss;//global\r\n"},
        {"and takes the global object", shop.m_strConstructorBody, "    Boss = theCBoss__9;\r\n"},
        {"its own private wins", shop.m_strPrivateMembers, "    CHidden__10* Hidden;//in class\r\n"},
        {"the link's protected", shop.m_strProtectedMembers, "    CGuarded__11* Guarded;//in class\r\n"},
        {"deletion", shop.m_strDestructorBody, "    delete Price;\r\n    delete Cost;\r\n"},
        {"the text after '='", shop.m_strPublicFunctions,
         "\tint  Add(long  _Var1, long  _Var2, CString &sEnterExitState);\r\n"},
        {"empty brackets", shop.m_strPublicFunctions, "\tint  Clear(CString &sEnterExitState);\r\n"},
        {"object parameters", shop.m_strPublicFunctions,
         "\tint  Take(COrder__7&  _Var1, Shop*  _Var2, CString &sEnterExitState);\r\n"},
        {"a sub-process", shop.m_strPublicFunctions, "\tint  Step(CString &sEnterExitState);\r\n"},
        {"a static member of a table", staff.m_strPublicMembers, "    static long* Tally;\r\n"},
        {"and its list", staff.m_strPublicMemberList,
         "    static CObList* Tally_CObList;//_CObList not in object name\r\n"},
    };
    for (const Case& c : cases)
        EXPECT_GE(c.text.Find(c.part), 0) << c.what << "\n" << c.text;

    EXPECT_EQ(g->m_strTypeIncludes, (std::vector<CString>{"#include \"Money.h\"", "#include \"Cents.h\""}));
    EXPECT_EQ(g->m_strPreDeclarations, (std::vector<CString>{"COrder__7"}));
    EXPECT_EQ(g->m_strStaticMemberSection, "\r\n//-- Static Member Definition Section\r\n"
                                           "long* CStaff__6::Tally = new long;\r\n"
                                           "CObList* CStaff__6::Tally_CObList = new CObList;\r\n");
    // The form process is neither declared nor descended into; Inner, reached twice, once.
    EXPECT_EQ(shop.m_strPublicFunctions.Find("Show_Form"), -1);
    EXPECT_EQ(seen, ";60;64;65;");
    int inner = shop.m_strPublicFunctions.Find("Inner(");
    EXPECT_GE(inner, 0);
    EXPECT_EQ(shop.m_strPublicFunctions.Find("Inner(", inner + 1), -1);
}

TEST_F(ObjectClassesTest, TypedVariableListItems)
{
    Object(1, "Shop", "Database", 1);
    Object(2, "Desk", "Database", 1);
    Item(1, 2);
    Object(3, "Price", "Text", 1);
    Item(2, 3);
    Object(4, "Rate", "Text", 4, "public", "global");
    Object(19, "Store", "Database", 19);
    Object(20, "Depot", "Database", 19, "public", "static");
    Object(21, "Stock", "Text", 19, "public");
    Item(19, 20);
    Item(20, 21);
    Object(30, "Lonely", "Text", 30);
    Object(31, "Inner", "Text", 30, "private");
    Item(30, 31);
    Variable(80, "long", "Shared", 0, 80, 30);
    Variable(81, "long", "Mine", 0, 81, 1);
    g->m_nFileRootProcessId = 81;
    OpenClass(1, "Shop");

    struct Case
    {
        long writing;
        const char* list;
        const char* result;
    };
    const Case cases[] = {
        {1, "(int)5; (long)x; (double)2.5", "5, x, 2.5, "},
        {1, "(BOOL)\"text\";  ; 7", "\"text\", 7, "},
        {1, "Desk:2", "Desk, "},
        {1, "Desk.Price:3 + 1", "Desk->Price + 1, "},
        {1, "-Rate:4", "-theRate, "},
        {1, "Stock:21", "ODepot__20.Stock, "},
        {-1, "Lonely:30", "Lonely, "},
        {1, "Inner:31", "Inner, "},
        {1, "Shared; Mine; 3*Mine", "Shared, Mine, 3*Mine, "},
    };
    for (const Case& c : cases) {
        CString result;
        g->ConvertTypeVariableList(c.writing, -1, "", "", c.list, &result);
        EXPECT_EQ(result, c.result) << c.list;
    }
    EXPECT_EQ(g->m_strGlobalVariableSection,
              "\r\n//-- Defined Global Varible Definition Section\r\nextern long Shared;\r\n");
    EXPECT_EQ(g->m_strPreDeclarations, (std::vector<CString>{"Rate"}));
    EXPECT_EQ(Class().m_strClassFunctions, "    //-- Process Parameter Pre-Declaration Section\r\n"
                                           "    CDepot__20 ODepot__20; //static object required\r\n");
    EXPECT_EQ(g->m_strCppIncludes,
              (std::vector<CString>{"#include \"Shop.h\"", "#include \"Rate.h\"", "#include \"Store.h\"",
                                    "#include \"Lonely.h\""}));
    // The member of another object's class that is neither static nor global is noted.
    ASSERT_EQ(m_model.BoxTexts().size(), 1u);
    EXPECT_EQ(m_model.BoxTexts()[0].Find("Note! most of cases, the the object: 'Inner:31' and the process"), 0);
}

TEST_F(ObjectClassesTest, AStartStatementTakesTheExpressionsOfItsReferences)
{
    Object(20, "Depot", "Database", 20, "public", "global");
    Object(21, "Stock", "Text", 20, "public");
    Item(20, 21);
    CString statement = "Until_State(Depot : 20 > 0, Stock:21 == 1)";
    g->BuildGlobalVariableSection(&statement, "Depot:20; Stock:21");
    // A root object is named by itself with no class written; its member through the global object.
    EXPECT_EQ(statement, "Until_State(Depot > 0, theDepot->Stock == 1)");
    EXPECT_EQ(g->m_strMainVariableSection, "\r\n//-- Defined Global Varible Definition Section\r\n");
}

TEST_F(ObjectClassesTest, AListThatDoesNotShrinkEndsTheRunAndTheProgramGoesOn)
{
    AddOrdersTree(*this, *g);
    g->StopOnUnreducedList("a; b");
    EXPECT_EQ(m_model.BoxTexts(),
              (std::vector<CString>{"Error! sType_Variables is not reduced, and will makes an infinate loop.\n"
                                    "The sType_Variables is 'a; b'"}));
    EXPECT_EQ(g->m_bDataError, 1);
    EXPECT_GE(m_model.LogText().Find("Error! sType_Variables is not reduced"), 0);
    // The run writes nothing more.
    int files = 0;
    g->WriteObjectClassFiles(1, 1, "Orders", m_output.Path() + "/Sales", files);
    EXPECT_FALSE(AfxIsRegularFile(m_output.Path() + "/Sales/Orders.h"));
}

TEST_F(ObjectClassesTest, ObjectsThatNeverGetAClassAreReportedOnce)
{
    // A and B are items of each other; C derives from D of another tree. E is built.
    Object(1, "Root", "Database", 1);
    Object(2, "A", "Database", 1);
    Object(3, "B", "Database", 1);
    Object(4, "C", "Database", 1);
    Object(5, "D", "Database", 5);
    Object(6, "E", "Database", 1);
    Item(1, 6);
    Item(2, 3);
    Item(3, 2);
    CGenMatterRecord* base = Add(g->m_pBaseLinkList);
    SetBaseLinkBaseObject(*base, 5);
    SetBaseLinkDerivedObject(*base, 4);
    SetBaseLinkAccess(*base, "public");
    SetBaseLinkBaseClass(*base, "D");
    // A process linked but not defined, and one without a category: reported, still written.
    Link(70, 1);
    Process(71, "Empty_Kind", "");
    Link(71, 1);
    int files = 0;

    g->WriteObjectClassFiles(1, 1, "Root", m_output.Path() + "/Sales", files);

    std::vector<CString> boxes = m_model.BoxTexts();
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[0], "Wrong! the process (ID= 70 ) in Process_Matter Set but not defined in Process Set.");
    EXPECT_EQ(boxes[1], "Error! It is Impossible That A Process's Category Is Empty!\nPlease Check The Coding Program "
                        "And Model.");
    EXPECT_EQ(boxes[2].Find("Error! The object 'A:2' gets no class: it waits for the class of 'B:3'"), 0);
    EXPECT_EQ(boxes[3].Find("Error! The object 'B:3' gets no class: it waits for the class of 'A:2'"), 0);
    EXPECT_EQ(boxes[4].Find("Error! The object 'C:4' gets no class: it waits for the class of 'D:5'"), 0);
    EXPECT_EQ(g->m_bDataError, 1);
    std::string header = FileText("Root.h");
    EXPECT_NE(header.find("class CE__6\r\n"), std::string::npos);
    EXPECT_NE(header.find("class Root\r\n"), std::string::npos);
    EXPECT_NE(FileText("Root.cpp").find("Root::Empty_Kind("), std::string::npos);
}

} // namespace
