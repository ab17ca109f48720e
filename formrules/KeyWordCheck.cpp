// The key boxes a web form needs: a save, delete or load button of a web form can only find the
// row of a database table whose key the form holds.

#include "model/ModelService.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/UserReport.h"
#include "formrules/ItemHolders.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <set>
#include <vector>

namespace {

struct KeyWordCheckFormItem { long id; bool key; bool filtered; };
struct UsedTable { long id; bool hasKey; bool hasFiltered; };

// The problem is kept in the error log before the designer sees it.
void LogAndShow(const CString& message)
{
    theApp.WriteLog(message);
    TellUser(message, MB_OK);
}

} // namespace

void CModelService::CheckWebFormKeyWordItems(CString buttonKind, long formId, long buttonId)
{
    CDatabase* pDatabase = theModelDatabase.m_pDatabase;

    std::vector<KeyWordCheckFormItem> items;
    CFormSubMatterSet rows(pDatabase);
    rows.m_strFilter = "FormingMatter_ID  = " + IntToText((int)formId);
    rows.Open();
    for (; !rows.IsEOF(); rows.MoveNext()) {
        const bool bPlainButton = rows.m_Web_SubMatter_ID <= -1 && rows.m_Item_Type.Left(6) == "Button";
        if (bPlainButton || rows.m_SubMatter_ID == rows.m_Web_SubMatter_ID)
            continue;
        const bool bFiltered = !rows.m_Filter_Rule.IsEmpty() || rows.m_Equal_To_Data > -1;
        // An item shown twice counts with its first row.
        if (std::none_of(items.begin(), items.end(), [&](const KeyWordCheckFormItem& i) { return i.id == rows.m_SubMatter_ID; }))
            items.push_back({rows.m_SubMatter_ID, false, bFiltered});
    }
    rows.Close();
    if (items.empty())
        return;

    CMatterSet objects(pDatabase);
    objects.Open();
    for (; !objects.IsEOF(); objects.MoveNext()) {
        const CString& type = objects.m_Data_Type;
        if (type.Left(12) != "Database Key" && type.Left(17) != "Database Auto Key")
            continue;
        for (KeyWordCheckFormItem& item : items) {
            if (item.id == objects.m_Matter_ID)
                item.key = true;
        }
    }
    objects.Close();

    const std::set<long> tables = ReadDatabaseTableIds();

    std::vector<UsedTable> used;
    CMatterSubMatterSet links(pDatabase);
    links.Open();
    for (; !links.IsEOF(); links.MoveNext()) {
        auto item = std::find_if(items.begin(), items.end(), [&](const KeyWordCheckFormItem& i) { return i.id == links.m_SubMatter_ID; });
        if (item == items.end())
            continue;
        auto table = std::find_if(used.begin(), used.end(), [&](const UsedTable& t) { return t.id == links.m_Matter_ID; });
        if (table == used.end()) {
            if (tables.count(links.m_Matter_ID) == 0)
                continue;
            used.push_back({links.m_Matter_ID, false, false});
            table = used.end() - 1;
        }
        table->hasKey = table->hasKey || item->key;
        table->hasFiltered = table->hasFiltered || item->filtered;
    }
    links.Close();

    const CString form = IntToText((int)formId);
    const CString button = IntToText((int)buttonId);
    for (const UsedTable& t : used) {
        const CString table = IntToText((int)t.id);
        CString buttonSentence;
        if (buttonKind.Left(11) == "Button Save")
            buttonSentence = "Without 'Key Word', the 'Button Save' (id = ";
        else if (buttonKind.Left(20) == "Button Delete Record")
            buttonSentence = "Without 'Key Word', the 'Button Delete Record' (id = ";
        if (!t.hasKey && !buttonSentence.IsEmpty()) {
            LogAndShow("Error!, There are some data from database table (id = " + table + " ) on the web form (id = " +
                       form + ")." + "\n" + "But, no data is the database table's 'Key Word'." + "\n" + buttonSentence +
                       button + ") will work error." + "\n" +
                       "Please add a text box for a database Key Word in  Web source page.");
        }
        if (!t.hasKey && !t.hasFiltered && buttonKind.Left(11) == "Button Load") {
            // One message is enough to send the designer to the page: the other tables wait.
            LogAndShow("Caution!, There is no Key Word of database table (id = " + table + " ) " + "on the Web Form (id = " +
                       form + " )." + "\n" + "Maybe, some database data loading need the 'Key Word' for a 'Button Load' (id=" +
                       button + ")." + "\n" + "Please add a text box for a database Key Word in  Web source page" + "\n" +
                       "or set a database data having an initial value (that will generate a filter rule later)");
            return;
        }
    }
}
