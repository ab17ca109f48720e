// The grids of a form and the rows of its non-table items, its list objects and their initial
// values, with the headers the form's class includes.

#include "generator/CodeGenerator.h"

#include "common/Globals.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/forms/FormTexts.h"
#include "generator/ObjectRecords.h"
#include "generator/GenerationReport.h"
#include "platform/ui/MessageBox.h"

#include <algorithm>
#include <utility>

// Form item records: number 1 the form, 2 the item's object, 5 its alignment, 6 its container
// (-1 none), 8 and 10 its left and right edges; text 1 the kind, 4 the container's data type,
// 10 the programming name, 11 the show name. Size records (web records): number 1 the form,
// 2 the item, 4 Wide_No. Member links: number 1 the container, 2 the member, 4 the outermost
// container; text 1 the container's name, 2 the member's, 5 and 6 the container's class and
// object, 8 the member's storage, 10 its class.

namespace {

CString HeaderOf(const CString& name)
{
    return "#include \"" + name + ".h\"";
}

} // namespace

void CCodeGenerator::ArrangeFormGridTables(long formId, CString, int (*columnItems)[30], int* ownerIds, int* gridCount)
{
    int columns[10] = {};
    BOOL tooManyReported = FALSE;
    CRecordView sizes = RecordsOf(m_pFormItemDetailList);
    auto setColumn = [&](int g, int j, CGenMatterRecord* item, const CString& text) {
        columnItems[g][j] = (int)FormItemIdOf(*item);
        m_strGridColumnNames[g][j] = FormItemNameOf(*item);
        m_strGridColumnTexts[g][j] = text;
        m_nGridColumnX[g][j] = (int)FormItemLeftOf(*item);
        m_nGridColumnAlign[g][j] = (int)FormItemAlignOf(*item);
    };
    for (CGenMatterRecord* item : RecordsOf(m_pFormItemList)) {
        if (FormItemFormOf(*item) != formId || FormItemKindOf(*item).Left(10) != "Grid Table")
            continue;
        m_bHasGridTable = 1;
        CString shown = FormItemShowNameOf(*item);
        shown.Trim();
        BOOL ownGrid = FALSE;
        for (CGenMatterRecord* size : sizes)
            if (FormItemDetailFormOf(*size) == formId && FormItemDetailItemOf(*size) == FormItemIdOf(*item) &&
                FormItemDetailWidthOf(*size) > 0) {
                ownGrid = TRUE;
                break;
            }
        int g = *gridCount;
        for (int i = 0; i < *gridCount; ++i)
            if (ownerIds[i] == FormItemContainerOf(*item)) {
                g = i;
                break;
            }
        const int width = (int)(FormItemRightOf(*item) - FormItemLeftOf(*item));
        if (g == *gridCount || ownGrid) {
            const int n = *gridCount;
            if (n >= 10) {
                // The grid tables hold ten grids: a further one is reported once and left out.
                if (!tooManyReported) {
                    CString message =
                        NativeLanguageMode == 1
                            ? "错误 ! 窗体(编号 = " + IntToText((int)formId) + " ) 有十个以上的表格, 表格项 (编号 = " +
                                  IntToText((int)FormItemIdOf(*item)) + " ) 及其后的表格不会生成.\n"
                            : "Error ! The form (id = " + IntToText((int)formId) +
                                  " ) has more than ten grid tables;\nthe grid of the item (id = " +
                                  IntToText((int)FormItemIdOf(*item)) + " ) and later grids are left out.\n";
                    TellUser(message, MB_OK);
                    theApp.WriteLog(message);
                    SetError(1);
                    tooManyReported = TRUE;
                }
                continue;
            }
            ownerIds[n] = (int)FormItemContainerOf(*item);
            if (FormItemOwnerTypeOf(*item).Left(14) == "Database Table") {
                for (CGenMatterRecord* link : RecordsOf(m_pMemberList))
                    if (MemberLinkMemberIdOf(*link) == FormItemIdOf(*item)) {
                        m_strGridClasses[n] = "C" + MemberLinkContainerNameOf(*link) + "Set";
                        break;
                    }
            } else {
                m_strGridClasses[n] = FormItemNameOf(*item) + "_" + IntToText((int)FormItemIdOf(*item));
            }
            setColumn(n, 0, item, shown);
            columns[n] = 1;
            m_nGridWidth[n] = width;
            *gridCount = n + 1;
            continue;
        }
        int j = 0;
        while (j < 30 && columnItems[g][j] > 0)
            ++j;
        if (j == 30)
            continue;
        setColumn(g, j, item, shown);
        m_nGridWidth[g] = std::max({m_nGridWidth[g], (int)FormItemRightOf(*item) - m_nGridColumnX[g][0], width});
        for (; j > 0 && m_nGridColumnX[g][j - 1] > m_nGridColumnX[g][j]; --j) {
            std::swap(columnItems[g][j], columnItems[g][j - 1]);
            std::swap(m_strGridColumnNames[g][j], m_strGridColumnNames[g][j - 1]);
            std::swap(m_strGridColumnTexts[g][j], m_strGridColumnTexts[g][j - 1]);
            std::swap(m_nGridColumnX[g][j], m_nGridColumnX[g][j - 1]);
            std::swap(m_nGridColumnAlign[g][j], m_nGridColumnAlign[g][j - 1]);
        }
        ++columns[g];
    }
    for (int g = 0; g < *gridCount && g < 10; ++g) {
        m_strGridAlignList[g] = IntToText(m_nGridColumnAlign[g][0]);
        for (int j = 1; j < columns[g] && j < 30; ++j)
            m_strGridAlignList[g] += "," + IntToText(m_nGridColumnAlign[g][j]);
    }
}

long CCodeGenerator::BuildNonTableItemRows(long, CString, long* nonTableCount, const std::vector<long>& nonTableIds,
                                           CString* block, CString* includeText)
{
    CRecordView links = RecordsOf(m_pMemberList);
    for (long i = 0; i < *nonTableCount && i < (long)nonTableIds.size(); ++i)
        for (CGenMatterRecord* link : links) {
            if (MemberLinkMemberIdOf(*link) != nonTableIds[i])
                continue;
            *block += MemberLinkMemberNameOf(*link) + "_" + IntToText((int)MemberLinkMemberIdOf(*link)) + "; " + MemberLinkMemberNameOf(*link) + "; " +
                      MemberLinkClassNameOf(*link) + "; " + MemberLinkInstanceNameOf(*link) + "; " + MemberLinkMemberClassNameOf(*link) + "; " + MemberLinkMemberStorageOf(*link) +
                      ";\r\n";
            // The class header of the outermost container; the container's own root when the
            // link has not cached it.
            long root = MemberLinkRootIdOf(*link);
            if (root <= 0)
                if (CGenMatterRecord* container = FindObjectRecord(MemberLinkContainerIdOf(*link)))
                    root = ObjectRootIdOf(*container);
            if (CGenMatterRecord* outer = FindObjectRecord(root))
                AddIncludeLine(*includeText, HeaderOf(ObjectNameOf(*outer)));
        }
    return 1;
}

long CCodeGenerator::BuildListObjectItemRows(long, CString, long, const std::vector<long>&, long* tableCount,
                                             long* tableIds, CString* parentBlock, CString* listBlock,
                                             CString* includeText)
{
    for (long k = 0; k < *tableCount; ++k) {
        CString className;
        BOOL found = FALSE;
        for (CGenMatterRecord* link : MemberLinksOfOwner(tableIds[k])) {
            *listBlock += MemberLinkMemberNameOf(*link) + "_" + IntToText((int)MemberLinkMemberIdOf(*link)) + "; " + MemberLinkMemberNameOf(*link) + ";  " +
                          MemberLinkClassNameOf(*link) + "; " + MemberLinkInstanceNameOf(*link) + ";\r\n" + MemberLinkMemberClassNameOf(*link) + ";\r\n";
            className = MemberLinkClassNameOf(*link);
            found = TRUE;
            AddIncludeLine(*includeText, HeaderOf(MemberLinkContainerNameOf(*link) + "Set"));
        }
        if (found)
            *parentBlock += className + ";\r\n";
    }
    return 1;
}

long CCodeGenerator::BuildListObjectClassNames(long, CString, long* tableCount, long* tableIds, CString* block,
                                               CString*)
{
    for (long k = 0; k < *tableCount; ++k)
        if (CGenMatterRecord* object = FindObjectRecord(tableIds[k]))
            *block += ObjectClassNameOf(*object) + ";\r\n";
    return 1;
}

long CCodeGenerator::BuildListItemInitialValues(long, CString, long* tableCount, long* tableIds, CString* block,
                                                CString* includeText)
{
    CRecordView types = RecordsOf(m_pDataTypeList);
    for (long k = 0; k < *tableCount; ++k)
        for (CGenMatterRecord* link : MemberLinksOfOwner(tableIds[k])) {
            *block += "C" + MemberLinkContainerNameOf(*link) + "Set; " + MemberLinkMemberNameOf(*link) + "; " + IntToText((int)MemberLinkMemberIdOf(*link)) +
                      "; " + MemberLinkClassNameOf(*link) + "; " + MemberLinkInstanceNameOf(*link) + "; ";
            CGenMatterRecord* member = FindObjectRecord(MemberLinkMemberIdOf(*link));
            CString dataType = member ? ObjectDataTypeOf(*member) : CString();
            CGenMatterRecord* type = nullptr;
            for (CGenMatterRecord* candidate : types)
                if (DataTypeNameOf(*candidate) == dataType) {
                    type = candidate;
                    break;
                }
            if (type) {
                *block += DataTypeInitialValueOf(*type) + "; ";
            } else {
                *block += "; ";
                CString message = "Wrong ! The Data Type ' " + dataType + " '  Has No Defined Initial Value !!!";
                TellUser(message, MB_OK);
                theApp.WriteLog(message);
            }
            *block += MemberLinkMemberClassNameOf(*link) + ";\r\n";
            AddIncludeLine(*includeText, HeaderOf(MemberLinkContainerNameOf(*link) + "Set"));
        }
    return 1;
}
