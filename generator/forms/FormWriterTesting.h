#pragma once
// Helper of the form writers' tests: a prepared generator over the small model whose object,
// table and member lists the test fills itself, with form item and size records and the model's
// FORM_SUBMATTER rows where a writer reads them.

#include "generator/CodeGenerator.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/MatterRecords.h"
#include "platform/core/ObList.h"
#include "testing/SystemEnglishTest.h"
#include "testing/SystemGeneratorFixture.h"
#include "testing/SystemModelRows.h"

#include <memory>

class FormWriterTest : public EnglishTest
{
protected:
    void SetUp() override
    {
        EnglishTest::SetUp();
        m_model.AddSmallModel();
        m_generator = m_model.Prepare("Sales");
        Reset();
    }

    // Empty lists, no form rows, no boxes and a clear error flag.
    void Reset()
    {
        GeneratorFixture::ClearObjectLists(*m_generator);
        for (CObList** list : {&m_generator->m_pFormItemList, &m_generator->m_pFormItemDetailList,
                               &m_generator->m_pFormTransferList}) {
            DeleteObjects(*list);
            *list = new CObList(10);
        }
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER");
        m_model.ClearBoxes();
        m_generator->m_bDataError = 0;
    }

    static void DeleteObjects(CObList* list)
    {
        if (!list)
            return;
        while (!list->IsEmpty())
            delete list->RemoveHead();
        delete list;
    }

    CCodeGenerator& G() { return *m_generator; }

    // How often the text holds the part.
    static int CountOf(const CString& text, const CString& part)
    {
        int count = 0;
        for (int at = text.Find(part); at >= 0; at = text.Find(part, at + 1))
            ++count;
        return count;
    }

    CGenMatterRecord* Object(long id, LPCTSTR name, LPCTSTR kind = "", LPCTSTR codeType = "")
    {
        return GeneratorFixture::AddObjectRecord(G(), id, name, kind, codeType);
    }
    CGenMatterRecord* Member(long owner, long member)
    {
        CGenMatterRecord* link = GeneratorFixture::AddMemberRecord(G(), owner, member);
        if (link) {
            // The container's class and object names, as the object phases copy them.
            if (CGenMatterRecord* container = G().FindObjectRecord(owner)) {
                SetMemberLinkClassName(*link, ObjectClassNameOf(*container));
                SetMemberLinkInstanceName(*link, ObjectInstanceNameOf(*container));
                SetMemberLinkContainerType(*link, ObjectDataTypeOf(*container));
            }
        }
        return link;
    }

    // A form item record: form, item, kind, container (-1 none) and programming name.
    CGenMatterRecord* Item(long form, long item, LPCTSTR kind, long owner = -1, LPCTSTR name = "")
    {
        auto* record = new CGenMatterRecord;
        SetFormItemForm(*record, form);
        SetFormItemId(*record, item);
        SetFormItemEqualTo(*record, -1);
        SetFormItemContainer(*record, owner);
        SetFormItemKind(*record, kind);
        SetFormItemName(*record, name);
        G().m_pFormItemList->AddTail(record);
        return record;
    }

    // A FORM_SUBMATTER row with optional columns.
    static void Row(long form, long item, LPCTSTR kind, long equalTo = -1, const CString& reset = CString())
    {
        AddFormItemRow(form, item, kind);
        if (equalTo != -1)
            GeneratorFixture::SetFormItemColumn(form, item, "Equal_To_Data", IntToTextValue(equalTo));
        if (!reset.IsEmpty())
            GeneratorFixture::SetFormItemColumn(form, item, "ResetData", GeneratorFixture::SqlText(reset));
    }
    static CString IntToTextValue(long value)
    {
        CString text;
        text.Format("%ld", value);
        return text;
    }

    GeneratorFixture m_model;
    std::unique_ptr<CCodeGenerator> m_generator;
};
