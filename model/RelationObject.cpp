#include "model/RelationObject.h"

#include "common/HtmlWriter.h"
#include "common/ResourceStrings.h"
#include "common/ListText.h"
#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "model/HtmlBookPages.h"
#include "model/MatterObject.h"
#include "model/ModelItem.h"
#include "resource.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Directions other than 0, 1 and 2 are read and written as 0.
int ValidDirection(long nDirection)
{
    return nDirection >= 0 && nDirection <= 2 ? (int)nDirection : 0;
}

CString RelaFilter(long nRelaID)
{
    return "Rela_ID = " + CModelObject::KeyText(nRelaID);
}

} // namespace

CRelationObject::~CRelationObject()
{
    DeletePairs();
}

void CRelationObject::DeletePairs()
{
    DeleteAllObjects(&m_pairList);
}

CObList* CRelationObject::ListRelationTypes()
{
    auto pList = std::make_unique<CObList>(10);
    try {
        CInheritTypeDefinitionSet set(theModelDatabase.m_pDatabase);
        if (!set.Open())
            return nullptr;
        for (; !set.IsEOF(); set.MoveNext()) {
            CModelItem* pItem = new CModelItem;
            pItem->m_strName = set.m_Name;
            pItem->m_strSecondText = set.m_Name;
            pItem->m_nID = set.m_Rela_ID;
            pList->AddHead(pItem);
        }
        set.Close();
    } catch (CDBException* e) {
        // A table that cannot be read lists no type.
        e->Delete();
        DeleteAllObjects(pList.get());
        return nullptr;
    }
    if (pList->IsEmpty())
        return nullptr;
    return pList.release();
}

CObList* CRelationObject::GetItemList()
{
    return ListRelationTypes();
}

CInheritTypeDefinitionSet* CRelationObject::OpenTypeSet(long nRelaID)
{
    auto pSet = std::make_unique<CInheritTypeDefinitionSet>(theModelDatabase.m_pDatabase);
    pSet->m_strFilter = RelaFilter(nRelaID);
    pSet->Open();
    return pSet.release();
}

int CRelationObject::LoadFromRecord(CInheritTypeDefinitionSet* pSet)
{
    std::unique_ptr<CInheritTypeDefinitionSet> set(pSet);
    if (!set || !set->IsOpen() || set->IsEOF())
        return 0;
    m_nRelaID = set->m_Rela_ID;
    m_strName = set->m_Name;
    m_strDescription = set->m_Description;
    m_nDirection = ValidDirection(set->m_Direction);
    set->Close();
    return 1;
}

void CRelationObject::LoadPairs()
{
    DeletePairs();
    CInheritMatterSet set(theModelDatabase.m_pDatabase);
    set.m_strFilter = RelaFilter(m_nRelaID);
    if (!set.Open())
        return;
    for (; !set.IsEOF(); set.MoveNext()) {
        CInheritMatterLink* pPair = new CInheritMatterLink;
        pPair->m_nTag = set.m_Tag;
        pPair->m_nFromID = set.m_FromMatter_ID;
        pPair->m_nToID = set.m_ToMatter_ID;
        pPair->m_nRelaID = m_nRelaID;
        pPair->m_strFromName = set.m_FromMatter_Name;
        pPair->m_strToName = set.m_ToMatter_Name;
        pPair->m_nDirection = (short)ValidDirection(set.m_Direction);
        m_pairList.AddHead(pPair);
    }
    set.Close();
}

int CRelationObject::Load(long nRelaID)
{
    try {
        if (LoadFromRecord(OpenTypeSet(nRelaID)) == 0)
            return 2;
        LoadPairs();
    } catch (CDBException* e) {
        // A model that cannot be read has no such type.
        e->Delete();
        return 2;
    }
    m_bModified = FALSE;
    return 1;
}

BOOL CRelationObject::InsertNewRecord()
{
    try {
        long nKey = InsertRecordAndFind<CInheritTypeDefinitionSet>(
            theModelDatabase.m_pDatabase, "Rela_ID", &CInheritTypeDefinitionSet::m_Rela_ID,
            [](CInheritTypeDefinitionSet& set) {
                set.m_Name = " ";
                set.m_Description = "";
                set.m_Direction = 0;
            });
        if (nKey < 0)
            return FALSE;
        m_nRelaID = nKey;
    } catch (CDBException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

CRelationObject* CRelationObject::LoadOrCreate(long& id)
{
    return LoadOrCreateObject<CRelationObject>(id, &CRelationObject::m_nRelaID, &CRelationObject::m_bNew);
}

BOOL CRelationObject::Save(CRelationObject* pObject)
{
    return SaveObject(pObject);
}

BOOL CRelationObject::DeleteFromModel(CRelationObject* pObject)
{
    return DeleteObjectFromModel(pObject);
}

BOOL CRelationObject::SaveToDatabase()
{
    // The pairs learn their Tags while they are written; a save that fails gives them back the
    // Tags they had, since the rows it added are undone.
    std::vector<long> tags;
    for (POSITION pos = m_pairList.GetHeadPosition(); pos != nullptr;)
        tags.push_back(static_cast<CInheritMatterLink*>(m_pairList.GetNext(pos))->m_nTag);

    BOOL bTypeRow = FALSE;
    BOOL bWritten = WriteInTransaction([&] {
        std::unique_ptr<CInheritTypeDefinitionSet> pSet(OpenTypeSet(m_nRelaID));
        if (pSet->IsOpen() && !pSet->IsEOF()) {
            pSet->Edit();
            pSet->m_Name = m_strName;
            pSet->m_Description = m_strDescription;
            m_nDirection = ValidDirection(m_nDirection);
            pSet->m_Direction = m_nDirection;
            pSet->Update();
            bTypeRow = TRUE;
        }
        pSet->Close();
        WritePairs();
    });
    if (!bWritten) {
        size_t i = 0;
        for (POSITION pos = m_pairList.GetHeadPosition(); pos != nullptr && i < tags.size(); ++i)
            static_cast<CInheritMatterLink*>(m_pairList.GetNext(pos))->m_nTag = tags[i];
        return FALSE;
    }
    return bTypeRow;
}

void CRelationObject::WritePairs()
{
    std::vector<long> tags;
    for (POSITION pos = m_pairList.GetHeadPosition(); pos != nullptr;)
        tags.push_back(static_cast<CInheritMatterLink*>(m_pairList.GetNext(pos))->m_nTag);

    {
        CInheritMatterSet set(theModelDatabase.m_pDatabase);
        set.m_strFilter = RelaFilter(m_nRelaID);
        set.Open();
        for (; !set.IsEOF(); set.MoveNext())
            if (std::find(tags.begin(), tags.end(), (long)set.m_Tag) == tags.end())
                set.Delete();
        set.Close();
    }

    const long nRelaID = m_nRelaID;
    for (POSITION pos = m_pairList.GetHeadPosition(); pos != nullptr;) {
        CInheritMatterLink* pPair = static_cast<CInheritMatterLink*>(m_pairList.GetNext(pos));
        pPair->m_nDirection = (short)ValidDirection(pPair->m_nDirection);
        // The row is written with Rela_ID -1 first and then given the type's Rela_ID, found again
        // by its own Tag: a stray row marked -1 is never taken for it.
        auto writePair = [pPair](CInheritMatterSet& set) {
            set.m_Rela_ID = -1;
            set.m_FromMatter_ID = pPair->m_nFromID;
            set.m_FromMatter_Name = pPair->m_strFromName;
            set.m_ToMatter_ID = pPair->m_nToID;
            set.m_ToMatter_Name = pPair->m_strToName;
            set.m_Direction = pPair->m_nDirection;
        };
        auto markType = [nRelaID](CInheritMatterSet& set) {
            set.Edit();
            set.m_Rela_ID = nRelaID;
            set.Update();
        };

        long nTag = -1;
        if (pPair->m_nTag > -1) {
            CInheritMatterSet set(theModelDatabase.m_pDatabase);
            set.m_strFilter = "Tag = " + KeyText(pPair->m_nTag);
            set.Open();
            if (!set.IsEOF()) {
                set.Edit();
                writePair(set);
                set.Update();
                nTag = pPair->m_nTag;
                set.Close();
                set.Open();
                if (!set.IsEOF())
                    markType(set);
            }
            set.Close();
        }
        // A new pair, or one whose row has gone meanwhile: it gets a row of its own.
        if (nTag < 0)
            nTag = InsertRecordAndFind<CInheritMatterSet>(theModelDatabase.m_pDatabase, "Tag", &CInheritMatterSet::m_Tag,
                                                          writePair, markType);
        if (nTag < 0)
            AfxThrowDBLayerException(AFX_SQL_ERROR, "The new object pair was not found again.");
        pPair->m_nTag = nTag;
    }
}

BOOL CRelationObject::DeleteRecords()
{
    BOOL bTypeRow = FALSE;
    BOOL bDeleted = WriteInTransaction([&] {
        std::unique_ptr<CInheritTypeDefinitionSet> pSet(OpenTypeSet(m_nRelaID));
        if (pSet->IsOpen() && !pSet->IsEOF()) {
            pSet->Delete();
            bTypeRow = TRUE;
        }
        pSet->Close();
        if (!bTypeRow)
            return;
        CString filter;
        filter.Format("Rela_ID = %ld", m_nRelaID);
        CInheritMatterSet pairs(theModelDatabase.m_pDatabase);
        pairs.m_strFilter = filter;
        pairs.Open();
        for (; !pairs.IsEOF(); pairs.MoveNext())
            pairs.Delete();
        pairs.Close();
    });
    if (!bDeleted || !bTypeRow)
        return FALSE;
    DeletePairs();
    return TRUE;
}

void CRelationObject::WriteHtmlBookLinks(CString strFolder, CObList* pItems)
{
    RegisterHtmlPageLinks(theRelationPageLinks, "RelationForms", strFolder, pItems);
}

void CRelationObject::ClearHtmlBookLinks()
{
    theRelationPageLinks.RemoveAll();
}

CString CRelationObject::GetHtmlBookFile()
{
    return FindHtmlPageFile(theRelationPageLinks, m_strName, m_nRelaID, TRUE);
}

void CRelationObject::WriteHtmlBookPage(CHtmlWriter* pWriter, CString)
{
    if (pWriter == nullptr)
        return;
    pWriter->BeginDefinitionPage(LoadResString(IDS_BOOK_RELATION_FORM), m_strName, "");
    pWriter->BeginTwoCellTable("none", "", "");
    pWriter->WriteLabelValueRow(LoadResString(IDS_BOOK_NAME) + ":", m_strName, "none", "175", "left");
    pWriter->WriteLabelValueRow(LoadResString(IDS_BOOK_ROW_DESCRIPTION) + ":", m_strDescription, "none", "175",
                                "left");
    pWriter->EndTableBlock();
    if (!m_pairList.IsEmpty()) {
        pWriter->BeginTwoCellTable(LoadResString(IDS_BOOK_PAIR_LIST), LoadResString(IDS_BOOK_FROM),
                                   LoadResString(IDS_BOOK_TO));
        for (POSITION pos = m_pairList.GetHeadPosition(); pos != nullptr;) {
            CInheritMatterLink* pPair = static_cast<CInheritMatterLink*>(m_pairList.GetNext(pos));
            // The pair keeps the objects it loads; a pair whose either object cannot be loaded
            // has no row.
            CMatterObject* pFrom = pPair->ReloadFromMatter();
            CMatterObject* pTo = pPair->ReloadToMatter();
            if (pFrom == nullptr || pTo == nullptr)
                continue;
            WriteHtmlBookPair(pWriter, pFrom, pTo, pPair->m_nDirection);
        }
    }
    // Written also when no pair table was begun: the page ends the same way with or without pairs.
    pWriter->EndTableBlock();
    pWriter->EndDefinitionPage();
}

void CRelationObject::WriteHtmlBookPair(CHtmlWriter* pWriter, CMatterObject* pFrom, CMatterObject* pTo,
                                        int nDirection)
{
    BOOL bLinked = BookFileExists("\\Html_Book\\ObjectForms", pFrom->m_strName, pFrom->m_nMatterID, ".html") ||
                   BookFileExists("\\Html_Book\\ObjectForms", pTo->m_strName, pTo->m_nMatterID, ".html");
    CString strFromCell = pFrom->m_strName;
    if (bLinked)
        strFromCell = MakeHtmlFileLink(RelativeBookPageFile(pFrom->GetHtmlBookFile()), pFrom->m_strName);
    if (nDirection != 2)
        pWriter->WriteLabelValueRow(strFromCell + ":", pTo->m_strName, "none", "175", "left");
    if (nDirection != 0)
        pWriter->WriteLabelValueRow(pTo->m_strName + ":", strFromCell, "none", "175", "left");
}
