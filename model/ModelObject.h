#pragma once
// CModelObject: the common base of the four kinds of in-memory model element (actors, objects,
// processes and relation types). It fixes the virtual operations through which the HTML book and
// the definition-form printout treat every kind alike, and holds the rules the kinds share: the
// page-link lists of the HTML book, the removal of a list-box entry after a question, and the
// insertion of a new row whose key the database gives.
//
// Every kind keeps its own name, id, texts, modified flag and new flag, and answers one
// vocabulary: LoadOrCreate (id >= 0 loads, id < 0 adds a row and gives its id back), Load (1, or
// 2 without a row), InsertNewRecord, Save (clears the modified flag, then SaveToDatabase),
// SaveToDatabase, DeleteRecords, and where the kind has them CreateNew, DeleteFromModel, the list
// and tree builders, RemoveSelectedListItem and GetHtmlBookFile.

#include "platform/core/List.h"
#include "platform/core/ObList.h"
#include "platform/core/String.h"
#include "platform/db/Recordset.h"

#include <functional>
#include <memory>

class CHtmlWriter;
class CListBox;

// One entry of a page-link list: an element and the file of its page in the HTML book.
struct CHtmlPageLink
{
    CHtmlPageLink() = default;
    CHtmlPageLink(const CString& strName, long nID, const CString& strFile)
        : m_strName(strName), m_nID(nID), m_strFile(strFile)
    {
    }

    CString m_strName;
    long m_nID = -1;
    CString m_strFile;
};

typedef CList<CHtmlPageLink, const CHtmlPageLink&> CHtmlPageLinkList;

// The page-link lists of the four kinds; they live for the whole run.
extern CHtmlPageLinkList theActorPageLinks;
extern CHtmlPageLinkList theMatterPageLinks;
extern CHtmlPageLinkList theProcessPageLinks;
extern CHtmlPageLinkList theRelationPageLinks;

class CModelObject : public CObject
{
public:
    CModelObject() = default;
    ~CModelObject() override;
    CModelObject(const CModelObject&) = delete;
    CModelObject& operator=(const CModelObject&) = delete;

    // A new list of one CModelItem per element of the kind, owned by the caller with its items;
    // NULL here.
    virtual CObList* GetItemList();
    // Appends the print items of the element's definition form; nothing here.
    virtual void GetDefinitionFormItems(CObList* pItems, BOOL bWithTitles);
    // Writes the element's page of the HTML book on the writer's open file; nothing here.
    virtual void WriteHtmlBookPage(CHtmlWriter* pWriter, CString strText);
    // Registers one page link per item in the kind's page-link list; nothing here.
    virtual void WriteHtmlBookLinks(CString strFolder, CObList* pItems);
    // Empties the kind's page-link list; nothing here.
    virtual void ClearHtmlBookLinks();

    // ---- Shared by the kinds ----

    // Appends one page link per CModelItem of the list, in list order: the folder, the kind's
    // subfolder word (after a "/" unless the folder ends in "\" or "/"), "/", then the item's
    // Name, "_", its decimal ID and ".html".
    static void RegisterHtmlPageLinks(CHtmlPageLinkList& links, LPCTSTR lpszWord, const CString& strFolder,
                                      CObList* pItems);
    // The File of the first entry whose Name (and, with bMatchID, ID) equals the element's, or
    // "none".
    static CString FindHtmlPageFile(const CHtmlPageLinkList& links, const CString& strName, long nID, BOOL bMatchID);

    // Removes the selected entry of a definition view's list box after asking whether to: no
    // selection shows "No item is selected." and answers FALSE; No answers FALSE. Yes takes the
    // entry's item out of the list (and deletes it, as the list owned it), deletes the entry, sets
    // the modified flag and answers TRUE. nQuestionID is the string of the question, with "%1" for
    // the entry's text.
    static BOOL RemoveSelectedListItem(CListBox* pListBox, CObList* pList, UINT nQuestionID, BOOL& rModified);

    // Adds one row to the table of TSet (fill assigns its columns after AddNew), finds it again by
    // the key the database gave it and answers that key, or -1 when the row is not there. found,
    // when given, runs on the found row with the set open. Only the new row is found, whatever
    // other row looks like it. Database failures pass to the caller.
    template <class TSet>
    static long InsertRecordAndFind(CDatabase* pDatabase, LPCTSTR lpszKeyColumn, long TSet::*pKey,
                                    const std::function<void(TSet&)>& fill,
                                    const std::function<void(TSet&)>& found = nullptr)
    {
        TSet set(pDatabase);
        set.m_strFilter = "1 = 0";
        if (!set.Open())
            return -1;
        set.AddNew();
        fill(set);
        set.Update();
        long key = set.GetLastInsertedKey();
        set.Close();
        if (key < 0)
            return -1;
        set.m_strFilter = CString(lpszKeyColumn) + " = " + KeyText(key);
        if (!set.Open())
            return -1;
        long result = -1;
        if (!set.IsEOF()) {
            result = set.*pKey;
            if (found)
                found(set);
        }
        set.Close();
        return result;
    }

    // LoadOrCreate of a kind: an id of 0 or more loads the element (NULL unless Load gives 1); a
    // negative id sets the new flag and inserts a row, whose key goes back into the id.
    template <class TObject>
    static TObject* LoadOrCreateObject(long& id, long TObject::*pKey, BOOL TObject::*pNewFlag)
    {
        auto object = std::make_unique<TObject>();
        if (id >= 0)
            return object->Load(id) == 1 ? object.release() : nullptr;
        (*object).*pNewFlag = TRUE;
        if (!object->InsertNewRecord())
            return nullptr;
        id = (*object).*pKey;
        return object.release();
    }

    // Load of a kind: the row read by readRecord (FALSE or 0 without the row), then the object's
    // lists; 1 with the modified flag cleared, 2 without the row. A model that cannot be read
    // (a database exception) has no such object: 2 as well.
    template <class TObject, class TReadRecord>
    static int LoadObject(TObject& object, TReadRecord readRecord)
    {
        try {
            if (!readRecord())
                return 2;
            object.LoadLists();
        } catch (CDBException* e) {
            e->Delete();
            return 2;
        }
        object.m_bModified = FALSE;
        return 1;
    }

    // Save of a kind: clears the modified flag, then SaveToDatabase. FALSE for no object.
    template <class TObject>
    static BOOL SaveObject(TObject* pObject)
    {
        if (pObject == nullptr)
            return FALSE;
        pObject->m_bModified = FALSE;
        return pObject->SaveToDatabase();
    }

    // DeleteFromModel of a kind: DeleteRecords, then frees the object.
    template <class TObject>
    static BOOL DeleteObjectFromModel(TObject* pObject)
    {
        if (pObject == nullptr)
            return FALSE;
        BOOL bDeleted = pObject->DeleteRecords();
        delete pObject;
        return bDeleted;
    }

    // Runs work, which writes many rows, as one transaction on the model connection: TRUE when
    // it ran through and was committed; after a database failure the writes are undone and the
    // answer is FALSE.
    static BOOL WriteInTransaction(const std::function<void()>& work);

    // The decimal text of a key, for filters.
    static CString KeyText(long nKey);
};
