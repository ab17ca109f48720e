#pragma once
// A small model for the tests of the web-form services: objects, members, form boxes, processes and
// workflow rows added in a few words each, with the error log of the model beside it.

#include "common/Globals.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "model/ModelService.h"
#include "testing/OrvoTest.h"
#include "testing/SavedValue.h"
#include "testing/SystemModelFixture.h"
#include "testing/TempFolder.h"

#include <string>

class WebFormTest : public OrvoTest
{
public:
    WebFormTest()
    {
        theApp.m_strModelPath = m_model.ModelPath();
        theApp.m_strProjectFolder = m_model.Folder().Path();
        NativeLanguageMode = 0;
    }

    long AddObject(LPCTSTR name, LPCTSTR dataType, LPCTSTR showName = "")
    {
        return m_model.AddRow<CMatterSet>([&](CMatterSet& s) {
            s.m_Name = name;
            s.m_Data_Type = dataType;
            s.m_FormShow_Name = showName;
        });
    }
    void AddMember(long owner, long member)
    {
        m_model.AddRow<CMatterSubMatterSet>([&](CMatterSubMatterSet& s) {
            s.m_Matter_ID = owner;
            s.m_SubMatter_ID = member;
        });
    }
    // An object that is a member of its owner.
    long AddItem(long owner, LPCTSTR name, LPCTSTR dataType)
    {
        const long id = AddObject(name, dataType);
        AddMember(owner, id);
        return id;
    }
    // A box of a form; a web id of 0 stands for the item itself.
    long AddBox(long form, long item, LPCTSTR itemType = "EditBox", long table = -1, LPCTSTR resetData = "",
                long webItem = 0)
    {
        return m_model.AddRow<CFormSubMatterSet>([&](CFormSubMatterSet& s) {
            s.m_FormingMatter_ID = form;
            s.m_SubMatter_ID = item;
            s.m_Web_SubMatter_ID = webItem == 0 ? item : webItem;
            s.m_Item_Type = itemType;
            s.m_Database_TableID = table;
            s.m_ResetData = resetData;
        });
    }
    long AddProcess(LPCTSTR name, LPCTSTR category = "")
    {
        return m_model.AddRow<CProcessSet>([&](CProcessSet& s) {
            s.m_Name = name;
            s.m_Process_Category = category;
        });
    }
    void AddProcessObject(long process, long object)
    {
        m_model.AddRow<CProcessMatterSet>([&](CProcessMatterSet& s) {
            s.m_Process_ID = process;
            s.m_Matter_ID = object;
        });
    }

    CString NameOf(long id)
    {
        CMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = "Matter_ID = " + Id(id);
        set.Open();
        CString name = set.IsEOF() ? CString("(none)") : set.m_Name;
        set.Close();
        return name;
    }
    static CString Id(long id) { return IntToText((int)id); }
    // name:id as the services list an item.
    CString Entry(long id) { return NameOf(id) + ":" + Id(id); }

    std::string Log() const { return ReadFileBytes(m_model.ModelPath() + "_Log"); }
    int LogCount(const std::string& text) const
    {
        const std::string log = Log();
        int count = 0;
        for (size_t at = log.find(text); at != std::string::npos; at = log.find(text, at + 1))
            ++count;
        return count;
    }

    ModelFixture m_model;
    SavedValue<CString> m_savedModelPath{theApp.m_strModelPath};
    SavedValue<CString> m_savedProjectFolder{theApp.m_strProjectFolder};
    SavedValue<int> m_savedLanguage{NativeLanguageMode};
};
