#pragma once
// A model for the form designer's tests: a database table "Orders" with key, text, money and
// date fields; a form view "Order Entry" with an item of every kind, a hidden item, an
// initial-value link, a reset value and its default buttons; a dialog "Order Pick"; and a copy of
// the form with Chinese show names. Rows carry fixed ids so tests can name them.
//
//     DesignerFixture model;
//     model.OpenDirectories();               // when the test needs the object directory
//     CMatterObject* pForm = model.LoadForm(DesignerFixture::kOrderEntry);

#include "testing/SystemDirectoryFixture.h"

class CMatterObject;

class DesignerFixture : public DirectoryModelFixture
{
public:
    // The objects.
    static constexpr long kOrders = 50;      // "Database Table"
    static constexpr long kOrderNo = 51;     // key field
    static constexpr long kCustomer = 52;    // text field, with a reset value on the form
    static constexpr long kAmount = 53;      // money field, takes its value from kDefault
    static constexpr long kOrderDate = 54;   // date field, a combo box
    static constexpr long kOrderEntry = 100; // the form view
    static constexpr long kStatus = 101;     // list box
    static constexpr long kLines = 102;      // grid table
    static constexpr long kPaid = 103;       // check box
    static constexpr long kUrgent = 104;     // radio button
    static constexpr long kDetails = 105;    // group box
    static constexpr long kDefault = 106;    // edit box, the source of the initial-value link
    static constexpr long kTitle = 107;      // label
    static constexpr long kLogo = 108;       // picture
    static constexpr long kTree = 109;       // directory tree
    static constexpr long kSecret = 110;     // password edit box, hidden ("TRUE")
    static constexpr long kFirstButton = 120; // the six default buttons: 120 Save ... 125 Change
    static constexpr long kOrderPick = 200;  // the dialog
    static constexpr long kPickName = 201;
    static constexpr long kPickClose = 202;
    static constexpr long kChineseEntry = 300; // the copy with Chinese show names (items 301...)

    DesignerFixture();

    // An item row of a form with its rectangle; more columns through `set` ("Equal_To_Data = 3").
    void AddItem(long form, long item, LPCTSTR itemType, int x1, int y1, int x2, int y2, LPCTSTR set = "");
    // A new object loaded from its row (owned by the caller, or by the designer it is given to).
    CMatterObject* LoadForm(long id);
};
