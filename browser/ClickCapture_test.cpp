// The click capture: a click on a box of the captured page records and selects it.

#include "browser/CaptureFixture_test.h"
#include "browser/CaptureText.h"
#include "designer/DesignerGlobals.h"
#include "designer/FormSubMatterObject.h"

#include <gtest/gtest.h>

using capture::Id;

TEST_F(CaptureFixture, AClickRecordsAndSelectsATextBox)
{
    SavedValue<CString> savedElement{theSelectedElementId};
    CWebCaptureSink& sink =
        Show("<form name='order'><input type='text' name='Note' id='Note'><input type='text' name='Memo' id='Memo'></form>");
    Scan();
    Scan();
    ASSERT_EQ(sink.m_nCaptureState, 1);
    // The web form is a member of the page now.
    delete m_pDoc->m_pPageObject;
    long id = page;
    m_pDoc->m_pPageObject = CMatterObject::LoadOrCreate(id);
    sink.m_pPageObject = m_pDoc->m_pPageObject;
    sink.m_nCaptureState = 0;
    sink.m_bLoginFormChecked = TRUE;  // the page's key step is not what is tested here
    auto element = [&](const char* id) { return m_pHtml->Find(id); };
    const long rows = m_model.CountRows("FORM_SUBMATTER");
    sink.CaptureClick(FALSE);  // nothing clicked yet: nothing selected
    EXPECT_EQ(theSelectedItem.SubMatter_ID, -1);
    m_pHtml->FireEvent(DISPID_CLICK, element("Note"));
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Note");
    EXPECT_GT(theSelectedItem.SubMatter_ID, -1);
    EXPECT_EQ(theSelectedElementId, Id(theSelectedItem.SubMatter_ID));
    EXPECT_EQ(theSelectedItem.Item_Type, "EditBox");
    const long note = theSelectedItem.SubMatter_ID;
    const long added = m_model.CountRows("FORM_SUBMATTER");
    EXPECT_GE(added, rows);
    // A second click adds nothing; another box moves the first into the previous selection.
    m_pHtml->FireEvent(DISPID_CLICK, element("Note"));
    EXPECT_EQ(m_model.CountRows("FORM_SUBMATTER"), added);
    m_pHtml->FireEvent(DISPID_CLICK, element("Memo"));
    EXPECT_EQ(theSelectedItem.FormShow_Name, "Memo");
    EXPECT_EQ(thePreviousSelectedItem.SubMatter_ID, note);
}
