#include "model/MatterObject.h"

#include "model/BookPageTest_test.h"
#include "testing/Golden.h"

#include <memory>

namespace {

class MatterBookPage : public BookPageTest
{
protected:
    long AddDescribed(LPCTSTR name, LPCTSTR dataType, LPCTSTR description, long owner = -1)
    {
        return AddObject(name, dataType, owner, "", description);
    }
    long AddDescribedProcess(LPCTSTR name, LPCTSTR description)
    {
        return m_model.AddRow<CProcessSet>([&](CProcessSet& s) {
            s.m_Name = name;
            s.m_Description = description;
        });
    }
    void AddRelation(long type, long from, long to, int direction)
    {
        m_model.AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
            s.m_Rela_ID = type;
            s.m_FromMatter_ID = from;
            s.m_ToMatter_ID = to;
            s.m_Direction = direction;
            s.m_Extend = 20;
        });
    }
    std::unique_ptr<CMatterObject> Load(long id)
    {
        return std::unique_ptr<CMatterObject>(CMatterObject::LoadOrCreate(id));
    }
    CString Key(long id) { return Id(id); }
};

} // namespace

TEST_F(MatterBookPage, ADialogLinksItsWindowPicturesAndItsDefinitionDocument)
{
    long dialog = AddDescribed("Login", "Dialog", "Asks for the <B>user</B>");
    Open();
    std::unique_ptr<CMatterObject> object = Load(dialog);
    ASSERT_NE(object, nullptr);
    // Without pictures or document: no view line, a plain description label, yet the data type
    // links to the view picture.
    EXPECT_GOLDEN(WritePage(*object), "MatterPage_dialog_without_pictures.html");

    // With the pictures of both books only the window picture is linked.
    CString file = "Login_" + Key(dialog);
    Touch("Window_JPEG_Book/ObjectFormJPEGs/" + file + ".jpg");
    Touch("Window_JPEG_Book/DialogViewJPEGs/" + file + ".jpg");
    Touch("WWW_Book/DialogViewJPEGs/" + file + ".jpg");
    Touch("Form_Dialog_Definition_Book/" + file + ".doc");
    EXPECT_GOLDEN(WritePage(*object), "MatterPage_dialog_with_pictures.html");
}

TEST_F(MatterBookPage, AWebFormTakesTheViewPictureOfTheWebBook)
{
    long form = AddDescribed("Order Entry", "Web Form", "");
    Open();
    std::unique_ptr<CMatterObject> object = Load(form);
    ASSERT_NE(object, nullptr);
    Touch("WWW_Book/DialogViewJPEGs/Order Entry_" + Key(form) + ".jpg");
    std::string page = WritePage(*object);
    EXPECT_NE(page.find("<A HREF= \"../../WWW_Book/DialogViewJPEGs/Order Entry_" + Key(form).Str() +
                        ".jpg\"><CENTER> (Its View or Dialog) </CENTER></HREF>"),
              std::string::npos);
}

TEST_F(MatterBookPage, AFolderWithoutListsLinksItsDescriptionDocumentAndTheDiagram)
{
    long folder = AddDescribed("Stock", "Folder", "All goods\r\nin store");
    Open();
    std::unique_ptr<CMatterObject> object = Load(folder);
    ASSERT_NE(object, nullptr);
    Touch("Description_Book/Matter_Descriptions/Stock_" + Key(folder) + ".doc");
    // A folder has no view line even when a view picture lies there.
    Touch("Window_JPEG_Book/DialogViewJPEGs/Stock_" + Key(folder) + ".jpg");
    EXPECT_GOLDEN(WritePage(*object, "C:\\Book\\Diagrams\\Stock_" + Key(folder) + ".html"),
                  "MatterPage_folder_with_diagram.html");
}

TEST_F(MatterBookPage, AFormListsItsProcessesMembersAndRelations)
{
    long form = AddDescribed("Invoice Form", "Form View", "The invoice");
    long customer = AddDescribed("Customer", "Text", "Who pays", form);
    long amount = AddDescribed("Amount", "Currency", "What to pay", form);
    long order = AddDescribed("Order", "Folder", "");
    long supplier = AddDescribed("Supplier", "Folder", "");
    // The form's own process is listed; a process whose first object is missing belongs to
    // no object and is left out.
    long print = AddDescribedProcess("Print", "Prints it");
    long lost = AddDescribedProcess("Lost", "");
    AddProcessMatter(print, form, 1);
    AddProcessMatter(lost, 9999, 1);
    AddProcessMatter(lost, form, 2);
    long billing = m_model.AddRelationType("bills", 2);
    long delivery = m_model.AddRelationType("delivers");
    AddRelation(billing, order, form, 2);
    AddRelation(delivery, supplier, form, 1);
    Open();

    // The member and the process have pages, registered with either separator; the second
    // member has no page file, the Supplier's page is not registered.
    theMatterPageLinks.AddTail(CHtmlPageLink("Customer", customer,
                                             "C:\\Book\\Html_Book\\ObjectForms\\Customer_" + Key(customer) + ".html"));
    theMatterPageLinks.AddTail(CHtmlPageLink("Order", order, "C:/Book/Html_Book/ObjectForms/Order_" + Key(order) + ".html"));
    theProcessPageLinks.AddTail(CHtmlPageLink("Print", print, "C:/Book/Html_Book/ProcessForms/Print_" + Key(print) + ".html"));
    Touch("Html_Book/ObjectForms/Customer_" + Key(customer) + ".html");
    Touch("Html_Book/ProcessForms/Print_" + Key(print) + ".html");

    std::unique_ptr<CMatterObject> object = Load(form);
    ASSERT_NE(object, nullptr);
    ASSERT_EQ(object->m_memberList.GetCount(), 2);
    ASSERT_EQ(object->m_relationList.GetCount(), 2);
    (void)amount;
    EXPECT_GOLDEN(WritePage(*object), "MatterPage_form_with_lists.html");
}
