// The document templates by working phase, and the load/store protocol of the definition forms
// against the model version.

#include "app/MainFrameTestSupport_test.h"
#include "common/Globals.h"
#include "platform/ui/Menu.h"
#include "resource.h"
#include "testing/SavedValue.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class DocTemplatesTest : public MainFrameTest
{
protected:
    void SetUp() override
    {
        MainFrameTest::SetUp();
        ResetDialogIdTable();
    }
    void TearDown() override
    {
        ResetDialogIdTable();
        MainFrameTest::TearDown();
    }
};

} // namespace

TEST_F(DocTemplatesTest, EachTemplateTakesTheMenuOfThePhaseItWasMadeIn)
{
    SavedValue<int> language(NativeLanguageMode);
    NativeLanguageMode = 0;
    struct Case
    {
        int phase;
        UINT objects, processes, actors, workflow;
    };
    const Case cases[] = {
        {2, 31, 61, 68, 30},  {32, 54, 66, 73, 53}, {4, 44, 64, 71, 43}, {8, 48, 65, 72, 47},
        {16, 40, 63, 70, 38}, {1, 40, 63, 70, 38},  {0, 40, 63, 70, 38}, {2 | 32, 31, 61, 68, 30},
    };
    for (const Case& c : cases) {
        theApp.FreeDocTemplates();
        theApp.m_nWorkingPhase = c.phase;
        CMultiDocTemplate* templates[4] = {theApp.GetObjectTreeTemplate(), theApp.GetProcessTreeTemplate(),
                                           theApp.GetActorTreeTemplate(), theApp.GetWorkflowTemplate()};
        const UINT expected[4] = {c.objects, c.processes, c.actors, c.workflow};
        for (int i = 0; i < 4; ++i) {
            ASSERT_NE(templates[i], nullptr);
            EXPECT_EQ(templates[i]->GetResourceID(), expected[i]) << "phase " << c.phase << " template " << i;
            EXPECT_NE(templates[i]->m_hMenuShared, nullptr) << "menu " << expected[i] << " exists";
        }
        EXPECT_EQ(theApp.GetWebPageTemplate()->GetResourceID(), 2092u);
        EXPECT_EQ(theApp.GetDataAssignmentTemplate()->GetResourceID(), 3002u);
    }

    // The cache keeps the menu until it is cleared; then the new phase's menu comes.
    theApp.FreeDocTemplates();
    theApp.m_nWorkingPhase = 2;
    CMultiDocTemplate* pDesigning = theApp.GetObjectTreeTemplate();
    theApp.m_nWorkingPhase = 4;
    EXPECT_EQ(theApp.GetObjectTreeTemplate(), pDesigning);
    EXPECT_EQ(pDesigning->GetResourceID(), 31u);
    theApp.FreeDocTemplates();
    EXPECT_EQ(theApp.m_pObjectTreeTemplate, nullptr);
    EXPECT_EQ(theApp.GetObjectTreeTemplate()->GetResourceID(), 44u);

    // In native-language mode the directories of the Designing phase show the main frame's native
    // menu (the object directory its twin with the Add-Node commands), on templates of their own;
    // the other phases keep their menus.
    NativeLanguageMode = 1;
    theApp.FreeDocTemplates();
    theApp.m_nWorkingPhase = 2;
    CMultiDocTemplate* native[3] = {theApp.GetObjectTreeTemplate(), theApp.GetProcessTreeTemplate(),
                                    theApp.GetActorTreeTemplate()};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(native[i], theApp.m_pNativeTreeTemplate[i]);
        EXPECT_EQ(native[i]->GetResourceID(), i == 0 ? 10031u : (UINT)IDR_MAINFRAME_NATIVE);
    }
    CString first;
    CMenu::FromHandle(native[0]->m_hMenuShared)->GetMenuString(0, first, MF_BYPOSITION);
    EXPECT_EQ(first, "文件(&F)");
    // The object directory's menu offers its Add-Node commands in both languages, the web server's
    // pages among them; the other directories' menus stay the main frame's.
    auto addNodeCommands = [](CMultiDocTemplate* pTemplate, const CString& popup) {
        std::vector<UINT> ids;
        CMenu* pMenu = CMenu::FromHandle(pTemplate->m_hMenuShared);
        for (UINT i = 0; i < pMenu->GetMenuItemCount(); ++i) {
            CString text;
            pMenu->GetMenuString(i, text, MF_BYPOSITION);
            if (text != popup)
                continue;
            CMenu* pSub = pMenu->GetSubMenu((int)i);
            for (UINT k = 0; pSub && k < pSub->GetMenuItemCount(); ++k)
                if (pSub->GetMenuItemID((int)k) != 0)
                    ids.push_back(pSub->GetMenuItemID((int)k));
        }
        return ids;
    };
    const std::vector<UINT> addNode = {1792, 3040, 23643, 3041, 3042, 3052, 3108, 3109, 23179, 23181, 3099, 1937};
    EXPECT_EQ(addNodeCommands(native[0], "加节点"), addNode);
    EXPECT_TRUE(addNodeCommands(native[1], "加节点").empty());
    EXPECT_EQ(theApp.GetWorkflowTemplate()->GetResourceID(), 30u) << "no native workflow menu exists";
    NativeLanguageMode = 0;
    EXPECT_EQ(theApp.GetObjectTreeTemplate()->GetResourceID(), 31u);
    EXPECT_EQ(addNodeCommands(theApp.GetObjectTreeTemplate(), "Add-Node"), addNode);
    theApp.FreeDocTemplates();
    EXPECT_EQ(theApp.m_pNativeTreeTemplate[0], nullptr);
}

TEST_F(DocTemplatesTest, TheFormDesignerHasOneTemplatePerKindAndResetsTheDialogTableBeforeKindZero)
{
    // In the English interface, with templates made here: a template kept from an earlier test
    // would reset nothing.
    SavedValue<int> interfaceLanguage(NativeLanguageMode);
    NativeLanguageMode = 0;
    theApp.FreeDocTemplates();
    DialogIdTable[14] = 10125;
    CMultiDocTemplate* pKind1 = theApp.GetFormDesignTemplate(1);
    CMultiDocTemplate* pKind2 = theApp.GetFormDesignTemplate(2);
    EXPECT_EQ(DialogIdTable[14], 10125) << "kinds 1 and 2 leave the table alone";
    CMultiDocTemplate* pKind0 = theApp.GetFormDesignTemplate(0);
    EXPECT_EQ(DialogIdTable[14], 125);
    EXPECT_EQ(pKind0->GetResourceID(), 3001u);
    EXPECT_EQ(pKind1->GetResourceID(), 3009u);
    EXPECT_EQ(pKind2->GetResourceID(), 3006u);
    EXPECT_EQ(theApp.GetFormDesignTemplate(7), pKind2) << "any other kind shares the last entry";
    EXPECT_TRUE(pKind0 != pKind1 && pKind1 != pKind2 && pKind0 != pKind2);

    // 3006 has no button popup; the other two have both.
    auto hasPopup = [](CMultiDocTemplate* pTemplate, const char* text) {
        CMenu* pMenu = CMenu::FromHandle(pTemplate->m_hMenuShared);
        for (int i = 0; i < (int)pMenu->GetMenuItemCount(); ++i) {
            CString item;
            pMenu->GetMenuString((UINT)i, item, MF_BYPOSITION);
            if (item == text)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(hasPopup(pKind0, "Add-Button-Box") && hasPopup(pKind1, "Add-Button-Box"));
    EXPECT_TRUE(hasPopup(pKind2, "Add-Text-Box"));
    EXPECT_FALSE(hasPopup(pKind2, "Add-Button-Box"));

    // The native menus come on entries of their own; kind 0's resets the table once, when made.
    const int language = NativeLanguageMode;
    NativeLanguageMode = 1;
    DialogIdTable[14] = 10125;
    CMultiDocTemplate* pNative0 = theApp.GetFormDesignTemplate(0);
    EXPECT_EQ(DialogIdTable[14], 125);
    DialogIdTable[14] = 10125;
    EXPECT_EQ(theApp.GetFormDesignTemplate(0), pNative0);
    EXPECT_EQ(DialogIdTable[14], 10125) << "a kept template resets nothing";
    const UINT nativeMenus[3] = {13001, 13009, 13006};
    for (int kind = 0; kind < 3; ++kind) {
        CMultiDocTemplate* pNative = theApp.GetFormDesignTemplate(kind);
        EXPECT_EQ(pNative, theApp.m_pNativeFormDesignTemplate[kind]);
        EXPECT_EQ(pNative->GetResourceID(), nativeMenus[kind]);
        EXPECT_NE(pNative, theApp.m_pFormDesignTemplate[kind]);
    }
    NativeLanguageMode = language;
    theApp.FreeDocTemplates();
    EXPECT_EQ(theApp.m_pNativeFormDesignTemplate[0], nullptr);
}

TEST_F(DocTemplatesTest, AFormLoadsOnActivationOnlyWhenOlderAndThenIgnoresActivation)
{
    CTestFormView* a = OpenForm("A");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->m_nLoads, 1) << "a new form is older than the model";
    EXPECT_EQ(a->m_nVersion, 0);
    EXPECT_EQ(a->m_bIgnoreActivation, 1);

    CTestFormView* b = OpenForm("B");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(a->m_nSaves, 1) << "leaving A stores it";
    EXPECT_EQ(theApp.m_nModelVersion, 0) << "a store that stored nothing counts nothing";
    EXPECT_EQ(a->m_nVersion, 0);

    // B stores on leaving; A, activated again, ignores it while its flag is set.
    b->m_bStores = TRUE;
    frame->MDIActivate(a->GetParentFrame());
    EXPECT_EQ(theApp.m_nModelVersion, 1);
    EXPECT_EQ(b->m_nVersion, 1);
    EXPECT_EQ(a->m_nLoads, 1);

    // Once the flag is cleared, the next activation reloads the newer model.
    a->m_bIgnoreActivation = 0;
    frame->MDIActivate(b->GetParentFrame());
    frame->MDIActivate(a->GetParentFrame());
    EXPECT_EQ(a->m_nLoads, 2);
    EXPECT_EQ(a->m_nVersion, theApp.m_nModelVersion);
}

TEST_F(DocTemplatesTest, AStoreOfAnOlderFormNeverLowersTheModelVersion)
{
    CTestFormView* a = OpenForm("A");
    ASSERT_NE(a, nullptr);
    a->m_bStores = TRUE;
    a->m_nVersion = 1;
    theApp.m_nModelVersion = 5; // other forms stored since A loaded
    OpenForm("B");              // leaving A stores it
    EXPECT_EQ(theApp.m_nModelVersion, 6);
    EXPECT_EQ(a->m_nVersion, 6) << "A is as new as what it stored";
}
