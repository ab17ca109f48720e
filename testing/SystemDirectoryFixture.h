#pragma once
// A model with its three directories, as a model opened in the program has them: rows are added
// first (through the record sets, with the helpers below or ModelFixture::AddRow), then
// OpenDirectories makes and builds the Object, Actor and Process directory diagrams in that
// order, as COrvoApp::PrepareOpenedModel does. The directories are the authority for names and
// nesting that the model objects rely on.
//
//     DirectoryModelFixture model;
//     long order = model.AddObject("Order", "Folder");
//     long amount = model.AddObject("Amount", "Integer", order);
//     model.OpenDirectories();
//     CGraphicsContainer* pObjects = model.ObjectDirectory();
//
// The fixture frees the diagrams and gives COrvoApp::m_bDirectorySaveAllowed back its value when
// it goes.

#include "common/OrvoApp.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"

class CGraphicsContainer;

class DirectoryModelFixture : public ModelFixture
{
public:
    explicit DirectoryModelFixture(LPCTSTR name = "Model");
    ~DirectoryModelFixture();

    // A Matter row (under the owner when it is above 0); returns its Matter_ID.
    long AddObject(LPCTSTR name, LPCTSTR dataType = "Text", long owner = -1);
    // A PROCESS row (under the parent when it is above 0); returns its Process_ID.
    long AddProcess(LPCTSTR name, long parent = -1, LPCTSTR category = "Process");
    // An ACTOR row (under the parent when it is above 0); returns its Actor_ID.
    long AddActor(LPCTSTR name, long parent = -1);
    // A relation type; returns its Rela_ID.
    long AddRelationType(LPCTSTR name, int direction = 1);
    // An INHERIT_MATTER row between two Objects; returns its Tag.
    long AddRelationLink(long relation, long from, long to, int extend = 20);

    // The shop model shared by the directory views' tests: its rows (the directories are not
    // opened). Objects: a "Database" with the table Customer of three fields (Customer ID a
    // database key), a "User Interface" with the form Order Form (field Quantity) and the dialog
    // Login Dialog (button Save), a "Web Server" with the page Home Page. Processes, 12 in three
    // levels: Shop (its workflow holds Take Order, Payment and Delivery), Take Order (of Order
    // Form) with Enter Quantity and Check Stock, Payment with Approve Payment and the "Program
    // Command" named after the Save button ("12::Save" in a new model), Delivery with Pack Goods
    // and Ship Goods; Login (of Login Dialog) with Check Password. Actors: Customer with Clerk and
    // Manager. One relation link, from Order Form to Customer.
    struct ShopIds
    {
        long database, table, customerId, customerName, payment;
        long userInterface, orderForm, quantity, loginDialog, save;
        long webServer, homePage;
        long shop, takeOrder, enterQuantity, checkStock, payProcess, approvePayment, saveCommand;
        long delivery, packGoods, shipGoods, login, checkPassword;
        long customer, clerk, manager;
        long relation, link;
    };
    ShopIds AddShopDirectoryModel();

    // Makes and builds the three directory diagrams (those of an earlier call are freed).
    void OpenDirectories();
    CGraphicsContainer* ObjectDirectory() const;
    CGraphicsContainer* ProcessDirectory() const;
    CGraphicsContainer* ActorDirectory() const;

    // Removes a table from the model, for the failures of a damaged model.
    void DropTable(LPCTSTR table);

private:
    SavedValue<int> m_saveAllowed{theApp.m_bDirectorySaveAllowed};
};
