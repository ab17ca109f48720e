#pragma once
// The fixture of the web form body's tests: a prepared generator over the small model, the web
// form Order_5 as the writer hands it over, objects, items and data types of the form, and the
// recorded texts of one written form.

#include "generator/web/WebFormBody.h"

#include "common/ModelDatabase.h"
#include "common/ModelTables.h"
#include "common/TextConversions.h"
#include "generator/MatterRecords.h"
#include "model/GenMatterRecord.h"
#include "generator/MatterRecords.h"
#include "generator/PatternRecording.h"
#include "generator/forms/FormWriterTesting.h"
#include "testing/Golden.h"
#include "testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

const char kWebHeader[] = "\\WebForm\\GeneralForm_WebForm_File\\GeneralFormWebFormH";
const char kWebSource[] = "\\WebForm\\GeneralForm_WebForm_File\\GeneralFormWebFormCPP";
const char kWebReset[] = "\\Data_Calcularion\\Reset_Form_Function_Body";

class WebFormBodyTest : public FormWriterTest
{
protected:
    using Body = CCodeGenerator::WebFormBody;

    void SetUp() override
    {
        FormWriterTest::SetUp();
        for (const char* table : {"Form_And_Transfer", "WEB_SUBMIT", "SUBMIT_FORM", "WORKFLOW_PROCESS_LINK_BY_STATE",
                                  "WORKFLOW_STATE", "User_Data_Type_Definition"})
            ExecuteModelSql(CString("DELETE FROM ") + table);
        ExecuteModelSql("DELETE FROM Matter WHERE Matter_ID >= 100");
        G().m_strOutputFolder = m_output.Path();
        G().m_strProjectName = "Sales";
        for (CObList** list : {&G().m_pDataTypeList, &G().m_pProcessObjectList, &G().m_pSubmitTargetList}) {
            DeleteObjects(*list);
            *list = new CObList(10);
        }
        G().m_strEnterKeyAddInOnOK = "\r\nEnterKeyAddInOnOK =;\r\n";
        G().m_nGridCount = 0;
        G().m_nSubmitItemId = 5;
        G().m_bWebProgram = 1;
        G().m_nWebServerMode = 1;
        G().m_nWebServerKind = 1;
        G().m_strHtmlDirectory = "my_html";
        G().m_strHtmlPublicDirectory = "htdocs/my_html";
        G().m_strMessageTableSet.Empty();
        G().m_bMessageTable = 0;
        G().m_strLoginUserInclude.Empty();
        G().m_strPositionSetName.Empty();
        G().m_strSelfTransferItem.Empty();
        G().m_strWebHomeAddress = "shop.example";
    }

    // The web form Order_5 (form id 5) as the writer hands it over; the writer's blocks name
    // their place so that a golden text shows where each lands.
    std::unique_ptr<Body> MakeBody(long formId = 5)
    {
        auto body = std::make_unique<Body>();
        body->baseName = "Order_5";
        body->classBase = "Order_5WebForm";
        body->stem = "ORDER_5WEBFORM";
        body->identifier = "Order_5WebForm";
        body->dialogId = "IDD_ORDER_5WEBFORM_DIALOG";
        body->controlId = "IDC_ORDER_5WEBFORM_FORM";
        body->name = "Order";
        body->showName = "Order page";
        body->formId = formId;
        body->initialClean = 1;
        body->keyControlBlock = "\r\n[keyControl]\r\n";
        body->autoKeyBlock = "\r\n[autoKey]\r\n";
        body->filterBlock = "\r\n[filter]\r\n";
        body->extensionPageBlock = "\r\n[extensionPage]\r\n";
        body->setListBlock = "\r\n[setList]\r\n";
        body->finalValueBlock = "\r\n[finalValue]\r\n";
        body->presetValueBlock = "\r\n[presetValue]\r\n";
        body->loadSaveBlocks = "[loadSave]\r\n";
        body->parentListBlock = "\r\n[parentList]\r\n";
        body->includeLines = "\r\nsIncludeAddInOneFormWebFormFile(1)\r\n#include \"stdafx.h\";\r\n";
        body->headerIncludes = "IncludeAddInFormWebForm_HFile(1)\r\n";
        body->parentClassNames = "ClassNames_Of_ParentMatterInFormWebForm(1, 2)\r\n\r\n";
        return body;
    }

    long Write(Body& body) { return G().WriteWebFormBody(body); }
    BOOL Submit(Body& body) { return G().AddWebFormSubmitRows(body); }
    void Pages(Body& body) { G().AddWebFormPageRows(body); }
    void ReadReturns(Body& body)
    {
        G().ReadFormReturnVariables(body.formId, body.refreshedReturnVariables, body.returnVariables);
    }
    void FirstPass(Body& body)
    {
        G().SetUpWebFormBody(body);
        G().RunWebFormFirstItemPass(body);
    }
    void TargetPass(Body& body) { G().RunWebFormTargetPass(body); }
    void ControlPass(Body& body) { G().RunWebFormControlFunctionPass(body); }
    void ItemRows(Body& body) { G().BuildWebFormItemRows(body); }
    CString HeaderText(const Body& body) { return G().WebFormHeaderText(body); }
    CString ResetText(Body& body) { return G().WebFormResetBodyText(body); }

    // The recorded call of a pattern; null when it did not run.
    static const RecordedExpansion* CallOf(const PatternRecording& recording, const char* pattern)
    {
        for (const RecordedExpansion& call : recording.calls)
            if (PatternRecording::KeyOf(call.patternName) == pattern)
                return &call;
        return nullptr;
    }
    // The three texts of one written form.
    struct Texts
    {
        long result = -1;
        CString header, reset, source;
    };
    Texts WriteTexts(const CString& resetResult = "reset();")
    {
        PatternRecording recording;
        recording.result = [resetResult](const CString&) { return resetResult; };
        auto body = MakeBody();
        Texts texts;
        texts.result = Write(*body);
        if (const RecordedExpansion* call = CallOf(recording, kWebHeader))
            texts.header = call->parameterText;
        if (const RecordedExpansion* call = CallOf(recording, kWebReset))
            texts.reset = call->parameterText;
        if (const RecordedExpansion* call = CallOf(recording, kWebSource))
            texts.source = call->parameterText;
        return texts;
    }

    // An object of the model (its Matter row too) and its record.
    CGenMatterRecord* Typed(long id, LPCTSTR name, LPCTSTR className = "CString", LPCTSTR dataType = "Text")
    {
        m_model.AddObject(id, name, dataType, name);
        CGenMatterRecord* object = Object(id, name, dataType, className);
        SetObjectFormShowName(*object, CString(name) + " Shown");
        return object;
    }
    // An item of the form 5 with its FORM_SUBMATTER row.
    CGenMatterRecord* WebItem(long id, LPCTSTR kind, long form = 5)
    {
        Row(form, id, kind);
        CGenMatterRecord* item = Item(form, id, kind);
        SetFormItemTargetForm(*item, -1);
        SetFormItemGroup(*item, id);
        if (const CGenMatterRecord* object = G().FindObjectRecord(id))
            SetFormItemName(*item, ObjectNameOf(*object));
        // Its web element record, as the preparation makes one beside every item.
        auto* web = new CGenMatterRecord;
        SetFormItemDetailForm(*web, form);
        SetFormItemDetailItem(*web, id);
        SetFormItemDetailWidth(*web, 10);
        SetFormItemDetailHeight(*web, 1);
        G().m_pFormItemDetailList->AddTail(web);
        return item;
    }
    void DataType(LPCTSTR name, LPCTSTR className)
    {
        auto* type = new CGenMatterRecord;
        SetDataTypeName(*type, name);
        SetDataTypeClassName(*type, className);
        G().m_pDataTypeList->AddTail(type);
    }
    void ProcessLink(long process, long object)
    {
        auto* link = new CGenMatterRecord;
        SetProcessLinkProcess(*link, process);
        SetProcessLinkObject(*link, object);
        G().m_pProcessObjectList->AddTail(link);
    }
    static void SetTransfer(long form, long cols, long rows, long useDatabase = 1)
    {
        CString sql;
        sql.Format("INSERT INTO Form_And_Transfer (FormingMatter_ID, RowCharNo, Line_Number, Form_Use_Database) "
                   "VALUES (%ld, %ld, %ld, %ld)",
                   form, cols, rows, useDatabase);
        ExecuteModelSql(sql);
    }
    static void SetWebSubmit(long page, long form, LPCTSTR usedBy = "")
    {
        ExecuteModelSql("INSERT INTO WEB_SUBMIT (Web_Page_Matter_ID, Submit_Form_Matter_ID, Page_Used_By) VALUES (" +
                        IntToText((int)page) + ", " + IntToText((int)form) + ", " + QuotedSqlText(usedBy) + ")");
    }

    // Drops the form 5's item records and rows.
    void ClearItemsOfForm()
    {
        for (POSITION pos = G().m_pFormItemList->GetHeadPosition(); pos;) {
            POSITION at = pos;
            auto* item = static_cast<CGenMatterRecord*>(G().m_pFormItemList->GetNext(pos));
            if (FormItemFormOf(*item) == 5) {
                G().m_pFormItemList->RemoveAt(at);
                delete item;
            }
        }
        ExecuteModelSql("DELETE FROM FORM_SUBMATTER WHERE FormingMatter_ID = 5");
    }

    TempFolder m_output;
};
