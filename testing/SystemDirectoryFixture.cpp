#include "testing/SystemDirectoryFixture.h"

#include "common/ModelTables.h"
#include "diagram/DirectoryDiagram.h"
#include "diagram/GraphicsContainer.h"

#include <utility>

DirectoryModelFixture::DirectoryModelFixture(LPCTSTR name) : ModelFixture(name) {}

DirectoryModelFixture::~DirectoryModelFixture()
{
    theApp.FreeDirectoryDiagrams();
}

long DirectoryModelFixture::AddObject(LPCTSTR name, LPCTSTR dataType, long owner)
{
    long id = AddRow<CMatterSet>([&](CMatterSet& s) {
        s.m_Name = name;
        s.m_Data_Type = dataType;
    });
    if (owner > 0)
        AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
            s.m_Matter_ID = owner;
            s.m_SubMatter_ID = id;
        });
    return id;
}

long DirectoryModelFixture::AddProcess(LPCTSTR name, long parent, LPCTSTR category)
{
    long id = AddRow<CProcessSet>([&](CProcessSet& s) {
        s.m_Name = name;
        s.m_Process_Category = category;
    });
    if (parent > 0)
        AddRow<CProcessSubProcessSet>([&](CProcessSubProcessSet& s) {
            s.m_Process_ID = parent;
            s.m_Sub_ID = id;
        });
    return id;
}

long DirectoryModelFixture::AddActor(LPCTSTR name, long parent)
{
    long id = AddRow<CActorSet>([&](CActorSet& s) { s.m_Name = name; });
    if (parent > 0)
        AddRow<CActorSubActorSet>([&](CActorSubActorSet& s) {
            s.m_Actor_ID = parent;
            s.m_SubActor_ID = id;
        });
    return id;
}

long DirectoryModelFixture::AddRelationType(LPCTSTR name, int direction)
{
    return AddRow<CInheritTypeDefinitionSet>([&](CInheritTypeDefinitionSet& s) {
        s.m_Name = name;
        s.m_Direction = direction;
    });
}

long DirectoryModelFixture::AddRelationLink(long relation, long from, long to, int extend)
{
    return AddRow<CInheritMatterSet>([&](CInheritMatterSet& s) {
        s.m_Rela_ID = relation;
        s.m_FromMatter_ID = from;
        s.m_ToMatter_ID = to;
        s.m_Extend = extend;
        s.m_Direction = 1;
    });
}

DirectoryModelFixture::ShopIds DirectoryModelFixture::AddShopDirectoryModel()
{
    ShopIds ids{};
    ids.database = AddObject("Shop Database", "Database");
    ids.table = AddObject("Customer", "Database Table", ids.database);
    ids.customerId = AddObject("Customer ID", "Database Key", ids.table);
    ids.customerName = AddObject("Customer Name", "Text", ids.table);
    ids.payment = AddObject("Payment", "Integer", ids.table);
    ids.userInterface = AddObject("User Interface", "User Interface");
    ids.orderForm = AddObject("Order Form", "Form", ids.userInterface);
    ids.loginDialog = AddObject("Login Dialog", "Dialog", ids.userInterface);
    ids.webServer = AddObject("Web Server", "Web Server");
    ids.homePage = AddObject("Home Page", "Web Page", ids.webServer);
    ids.quantity = AddObject("Quantity", "Integer", ids.orderForm);
    ids.save = AddObject("Save", "Button", ids.loginDialog);

    ids.shop = AddProcess("Shop");
    ids.takeOrder = AddProcess("Take Order", ids.shop);
    ids.enterQuantity = AddProcess("Enter Quantity", ids.takeOrder);
    ids.checkStock = AddProcess("Check Stock", ids.takeOrder);
    ids.payProcess = AddProcess("Payment", ids.shop);
    ids.approvePayment = AddProcess("Approve Payment", ids.payProcess);
    CString saveName;
    saveName.Format("%ld::Save", ids.save);
    ids.saveCommand = AddProcess(saveName, ids.payProcess, "Program Command");
    ids.delivery = AddProcess("Delivery", ids.shop);
    ids.packGoods = AddProcess("Pack Goods", ids.delivery);
    ids.shipGoods = AddProcess("Ship Goods", ids.delivery);
    ids.login = AddProcess("Login");
    ids.checkPassword = AddProcess("Check Password", ids.login);
    int x = 0;
    for (long step : {ids.takeOrder, ids.payProcess, ids.delivery}) {
        AddRow<CWorkflowSubProcessSet>([&](CWorkflowSubProcessSet& s) {
            s.m_WorkflowProcess_ID = ids.shop;
            s.m_Sub_Process_ID = step;
            s.m_X1 = x;
            s.m_Y1 = 0;
            s.m_X2 = x + 50;
            s.m_Y2 = -50;
        });
        x += 100;
    }
    for (const auto& link : {std::pair{ids.takeOrder, ids.orderForm}, std::pair{ids.login, ids.loginDialog}})
        AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = link.first;
            s.m_Matter_ID = link.second;
        });

    ids.customer = AddActor("Customer");
    ids.clerk = AddActor("Clerk", ids.customer);
    ids.manager = AddActor("Manager", ids.customer);

    ids.relation = AddRelationType("Uses");
    ids.link = AddRelationLink(ids.relation, ids.orderForm, ids.table);
    return ids;
}

void DirectoryModelFixture::OpenDirectories()
{
    theApp.PrepareOpenedModel();
}

CGraphicsContainer* DirectoryModelFixture::ObjectDirectory() const
{
    return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_OBJECT);
}

CGraphicsContainer* DirectoryModelFixture::ProcessDirectory() const
{
    return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_PROCESS);
}

CGraphicsContainer* DirectoryModelFixture::ActorDirectory() const
{
    return theApp.GetDirectoryContainer(DIRECTORY_CONTAINER_ACTOR);
}

void DirectoryModelFixture::DropTable(LPCTSTR table)
{
    theModelDatabase.m_pDatabase->ExecuteSQL(CString("DROP TABLE ") + table);
}
