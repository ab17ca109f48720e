#pragma once
// A model database for a system test: the empty model that the build installs beside the test
// program (res/empty.mdb) is copied into a fresh temporary folder and theModelDatabase is opened
// on the copy. Tests add rows through the record sets, as the program does:
//
//     ModelFixture model;
//     long id = model.AddRow<CMatterSet>([](CMatterSet& s) { s.m_Name = "Order"; });
//
// The fixture closes the connection and removes the folder when it goes, and gives
// ModelConnectString back its value.

#include "common/ModelDatabase.h"
#include "model/ModelRows.h"
#include "platform/db/Recordset.h"
#include "testing/TempFolder.h"

#include <functional>

// The number of rows of a table of the open model that match a filter (all rows for an empty
// filter), for tests whose model was opened as the program opens it.
long CountModelRows(LPCTSTR table, LPCTSTR filter = "");

class ModelFixture
{
public:
    // Copies the empty model as <name>.mdb into the folder and opens theModelDatabase on it. The
    // directories of a model opened before are freed as it opens and its own as it closes.
    explicit ModelFixture(LPCTSTR name = "Model");
    ~ModelFixture();
    ModelFixture(const ModelFixture&) = delete;
    ModelFixture& operator=(const ModelFixture&) = delete;

    const CString& ModelPath() const { return m_strModelPath; }
    const TempFolder& Folder() const { return m_folder; }
    // The connect text of the copy, as ModelConnectString holds it while the fixture lives.
    const CString& ConnectText() const { return m_strConnect; }

    // Adds one row through the table's record set: fill assigns the members after AddNew. Returns
    // the row's number, which is the key for a table whose key the database numbers.
    template <class TSet>
    long AddRow(const std::function<void(TSet&)>& fill)
    {
        AddModelRow<TSet>(fill);
        return LastRowNumber(TSet(theModelDatabase.m_pDatabase).GetDefaultSQL());
    }

    // The number of rows of a table that match a filter (all rows for an empty filter).
    long CountRows(LPCTSTR table, LPCTSTR filter = "");

private:
    long LastRowNumber(const CString& table);

    TempFolder m_folder;
    CString m_strModelPath;
    CString m_strConnect;
    CString m_strSavedConnect;
};
