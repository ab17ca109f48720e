// The form side of the model preparation begins here: the data each form returns to its caller,
// the addresses of the submit targets that write to a database table, the form store's own checks
// and then the pass over every item of every designed form.

#include "generator/CodeGenerator.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "model/ModelService.h"
#include "platform/core/ObList.h"

#include <unordered_set>

void CCodeGenerator::IndexObjectsAndMembers()
{
    m_objectById.clear();
    m_memberByMemberId.clear();
    if (m_pObjectList)
        for (POSITION pos = m_pObjectList->GetHeadPosition(); pos;) {
            auto* object = static_cast<CGenMatterRecord*>(m_pObjectList->GetNext(pos));
            m_objectById.emplace(ObjectIdOf(*object), object);
        }
    if (m_pMemberList)
        for (POSITION pos = m_pMemberList->GetHeadPosition(); pos;) {
            auto* member = static_cast<CGenMatterRecord*>(m_pMemberList->GetNext(pos));
            m_memberByMemberId.emplace(MemberLinkMemberIdOf(*member), member);
        }
}

CGenMatterRecord* CCodeGenerator::FindObject(long id) const
{
    auto found = m_objectById.find(id);
    return found == m_objectById.end() ? nullptr : found->second;
}

CGenMatterRecord* CCodeGenerator::FindMember(long memberId) const
{
    auto found = m_memberByMemberId.find(memberId);
    return found == m_memberByMemberId.end() ? nullptr : found->second;
}

// One record per Form_And_Transfer row: the objects the form returns (each once), its reset
// program, its users by name, its description and unable condition, its shown name and kind.
void CCodeGenerator::ReadFormTransfers()
{
    m_pFormTransferList = new CObList(10);
    CFormAndTransferSet transfers(theModelDatabase.m_pDatabase);
    transfers.Open();
    for (; !transfers.IsEOF(); transfers.MoveNext()) {
        auto* record = new CGenMatterRecord;
        SetFormTransferForm(*record, transfers.m_FormingMatter_ID);
        m_pFormTransferList->AddTail(record);
        CString formIdText = IntToText((int)transfers.m_FormingMatter_ID);

        CString returnList;
        std::unordered_set<long> returnIds;
        BOOL bDuplicate = FALSE;
        long duplicateId = 0;
        CString rest = transfers.m_Dialog_Return_Variables;
        rest.TrimLeft();
        for (;;) {
            CString entry;
            int semicolon = rest.Find(';');
            if (semicolon >= 0) {
                entry = rest.Left(semicolon);
                rest = rest.Mid(semicolon + 1);
                rest.TrimLeft();
            } else if (rest.IsEmpty()) {
                break;
            } else {
                entry = rest;
                rest.Empty();
            }
            int colon = entry.Find(':');
            CString idText = colon >= 0 ? entry.Mid(colon + 1) : entry;
            idText.TrimRight();
            long id = 0;
            if (!TryTextToLong(idText, id)) {
                ReportError("Error! In the form (ID= " + formIdText + ")\nthe 'Return Variable' '" + entry +
                            "' has no number as its id.");
                continue;
            }
            if (!returnIds.insert(id).second) {
                bDuplicate = TRUE;
                duplicateId = id;
                continue;
            }
            if (CGenMatterRecord* object = FindObject(id)) {
                if (!returnList.IsEmpty())
                    returnList += ";";
                returnList += ObjectNameOf(*object) + ":" + IntToText((int)id);
            }
        }
        SetFormTransferReturnList(*record, returnList);

        SetFormTransferResetProgram(*record, transfers.m_Reset_Program);
        SetFormTransferUnableCondition(*record, transfers.m_Condition_Of_Unable);
        CString usedBy = transfers.m_Used_By;
        usedBy.TrimLeft();
        SetFormTransferUsedBy(*record, theModelService.ExpandActorIds(0, usedBy));
        SetFormTransferDescription(*record, transfers.m_Discription);

        CMatterSet form(theModelDatabase.m_pDatabase);
        form.m_strFilter = "Matter_ID = " + formIdText;
        form.Open();
        if (!form.IsEOF()) {
            SetFormTransferShowName(*record, form.m_FormShow_Name);
            SetFormTransferDataType(*record, form.m_Data_Type);
        }
        form.Close();

        if (bDuplicate)
            ReportError("Error! In the form (ID= " + formIdText + ")\n" + "has two same 'Return Variable' (ID= " +
                        IntToText((int)duplicateId) + ").\n" + "You need to delete the last one.");
    }
    transfers.Close();
}

// The address of a submit target that writes to a database table ends in the table's id.
void CCodeGenerator::CheckSubmitAddresses()
{
    CSubmitTargetsSet targets(theModelDatabase.m_pDatabase);
    targets.m_strFilter = "Target_Type = 'Database Table'";
    targets.Open();
    for (; !targets.IsEOF(); targets.MoveNext()) {
        int colon = targets.m_Target_Address.Find(':');
        if (colon < 0)
            continue;
        long id = 0;
        if (!TryTextToLong(targets.m_Target_Address.Mid(colon + 1), id))
            ReportError("Error! The submit target of the item (ID= " + IntToText((int)targets.m_SubMatterID) +
                        ") in the form (ID= " + IntToText((int)targets.m_FormingMatterID) +
                        ")\nhas the database table address '" + targets.m_Target_Address +
                        "' whose id is no number.");
    }
    targets.Close();
}
