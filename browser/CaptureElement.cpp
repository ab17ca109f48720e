// Reading one page element for the capture, reserved item names and the rules the page gives
// for its items.

#include "browser/WebCaptureSink.h"

#include "browser/CaptureText.h"

#include "common/Globals.h"
#include "common/NameTidy.h"
#include "common/OrvoApp.h"
#include "common/TextConversions.h"
#include "common/WebProgramFields.h"
#include "model/ModelService.h"

#include <algorithm>

using capture::IsSubmitKind;

namespace {

const char* const kReservedWords[] = {"delete", "if", "then", "else", "while", "for"};

BOOL IsReserved(const CString& word)
{
    for (const char* reserved : kReservedWords)
        if (word == reserved)
            return TRUE;
    return FALSE;
}


template <class I>
I* ViewOf(IHTMLElement* pElement, REFIID iid)
{
    void* pv = nullptr;
    if (FAILED(pElement->QueryInterface(iid, &pv)))
        return nullptr;
    return static_cast<I*>(pv);
}

// Reads a text property; a failing call leaves the text as it was.
template <class I>
HRESULT ReadText(I* pView, HRESULT (I::*get)(BSTR*), CString* pText)
{
    BSTR text = nullptr;
    const HRESULT hr = (pView->*get)(&text);
    if (SUCCEEDED(hr) && pText)
        *pText = TakeBstr(text);
    else
        SysFreeString(text);
    return hr;
}

// The name of the element's form; FALSE when there is no form or its name cannot be read.
template <class I>
BOOL ReadFormName(I* pView, CString* pFormName)
{
    IHTMLFormElement* pForm = nullptr;
    if (FAILED(pView->get_form(&pForm)) || !pForm)
        return FALSE;
    const HRESULT hr = ReadText(pForm, &IHTMLFormElement::get_name, pFormName);
    pForm->Release();
    return SUCCEEDED(hr);
}

template <class I>
void ReadField(I* pView, CString* pName, CString* pType, CString* pValue)
{
    ReadText(pView, &I::get_name, pName);
    ReadText(pView, &I::get_type, pType);
    ReadText(pView, &I::get_value, pValue);
}

CString FirstNonEmpty(std::initializer_list<CString> texts)
{
    for (const CString& text : texts)
        if (!text.IsEmpty())
            return text;
    return CString();
}

}  // namespace

// A box of the page named as a generated web program's own hidden fields would be taken by that
// program: the page it sends leaves such a field out, and what is posted under the name is the
// program's own value. The box is left out, the user is told, and the capture goes on.
void CWebCaptureSink::RefuseWebProgramFieldName(const CString& name)
{
    if (NativeLanguageMode == 0)
        ShowMessage("Caution! A box of the web page is named '" + name +
                    "', the name of a hidden field that a generated web program writes into its pages for "
                    "itself. The box is left out; please give it another name in the web page source.");
    else
        ShowMessage("注意, 网页的一个框名叫 '" + name +
                    "', 这是生成的网页程序为自己写进网页的隐藏字段的名字. 这个框不被采用; 请在网页的源文件里给它另起一个名字.");
}

BOOL CWebCaptureSink::RefuseUnwritableFieldName(const CString& name)
{
    if (!IsUnwritableWebFieldName(name))
        return FALSE;
    std::vector<CString>& told = m_scan.unwritableNames;
    if (std::find(told.begin(), told.end(), name) != told.end())
        return TRUE;
    told.push_back(name);
    if (NativeLanguageMode == 0)
        ShowMessage("Caution! A box of the web page is named '" + name +
                    "': a name with a double quote, a backslash or a semicolon cannot become a field of the "
                    "program. The box is left out; please give it another name in the web page source.");
    else
        ShowMessage("注意, 网页的一个框名叫 '" + name +
                    "': 含有双引号, 反斜杠或分号的名字不能成为程序的字段. 这个框不被采用; 请在网页的源文件里给它另起一个名字.");
    return TRUE;
}

CString CWebCaptureSink::EscapeReservedWord(CString& word)
{
    if (IsReserved(word))
        word = "_" + word;
    return word;
}

HRESULT CWebCaptureSink::CheckReservedWords(CString, IHTMLElement* pElement, CString* pTag, CString* pType,
                                            CString* pId, CString* pClass, CString* pName, CString* pRawName,
                                            CString* pValue, CString*, CString*, int*, CString*, int*, CString* pHref,
                                            CString* pAction, int* pFormField, CString* pButtonName,
                                            CString* pButtonRawName, CString* pButtonValue, CString* pButtonType,
                                            CString* pFormName)
{
    if (!pElement || !pTag)
        return E_POINTER;
    const CString tag = *pTag;
    if (tag == "INPUT") {
        *pFormField = 1;
        if (auto* pText = ViewOf<IHTMLInputTextElement>(pElement, IID_IHTMLInputTextElement)) {
            ReadField(pText, pName, pType, pValue);
            pText->Release();
            EscapeReservedWord(*pName);
        } else if (auto* pHidden = ViewOf<IHTMLInputHiddenElement>(pElement, IID_IHTMLInputHiddenElement)) {
            ReadField(pHidden, pName, pType, pValue);
            pHidden->Release();
            EscapeReservedWord(*pName);
        }
        // A page that a generated web program served holds the program's own hidden fields: they
        // are no data of the page, and the program that the capture leads to writes its own. A box
        // the page shows under such a name is refused.
        if (IsWebProgramField(*pName)) {
            if (pType->CompareNoCase("hidden") != 0)
                RefuseWebProgramFieldName(*pName);
            pName->Empty();
            return S_FALSE;
        }
        BOOL bFormNameRead = FALSE;
        auto* pButton = ViewOf<IHTMLInputButtonElement>(pElement, IID_IHTMLInputButtonElement);
        if (pButton) {
            CString name, type, value;
            ReadField(pButton, &name, &type, &value);
            CString formName;
            bFormNameRead = ReadFormName(pButton, &formName);
            if (bFormNameRead && !name.IsEmpty() && IsSubmitKind(type))
                *pFormName = formName;
            pButton->Release();
            *pName = name;
            *pType = type;
            *pValue = value;
            if (IsSubmitKind(type)) {
                if (name.IsEmpty())
                    name = FirstNonEmpty({*pId, value, type});
                name.Trim();
                *pName = name;
            }
            if (IsReserved(name)) {
                // The page cannot be captured with this name: the user is told, the element is
                // left out and the capture goes on.
                if (NativeLanguageMode == 0)
                    ShowMessage("Caution! Web page source file does not allow using software reserved reserved words: "
                                "'if,then,else,while,for,delete' !\n" +
                                CString("In the current opening Web page source, there is a text box: \n") +
                                "its name = '" + name + "'\n" + "its value = '" + value + "'\n" + "its type = '" +
                                type + ".'\n" + "Please change the name  '" + name + "'  或它的大小写字形!");
                else
                    ShowMessage("注意, 网页的源文件不容许使用软件保留字: 'if,then,else,while,for,delete' !\n" +
                                CString("在当前打开网页的源, 有一个文本框:\n") + "它的名称name = '" + name + "'\n" +
                                "它的价值value = '" + value + "'\n" + "它的类型type = '" + type + ".'\n" +
                                "请更改名称name = '" + name + "'  A!.\n");
                pName->Empty();
                return S_FALSE;
            }
            *pButtonName = name;
            *pButtonRawName = name;
            if (name.IsEmpty()) {
                ShowMessage("Error! a submit box has no name. Please check it.");
                return S_FALSE;
            }
            CString cleaned;
            CleanItemName(name, cleaned);
            *pButtonName = cleaned;
            if (cleaned.IsEmpty()) {
                ShowMessage("Error! the name string '" + *pButtonRawName + "' contains no alpha letters.");
                pName->Empty();
                return S_FALSE;
            }
            *pButtonValue = value;
            *pButtonType = type;
        }
        if (!pButton || !bFormNameRead) {
            if (auto* pOption = ViewOf<IHTMLOptionButtonElement>(pElement, IID_IHTMLOptionButtonElement)) {
                ReadField(pOption, pName, pType, pValue);
                ReadFormName(pOption, pFormName);
                pOption->Release();
                EscapeReservedWord(*pName);
            }
        }
        ReadText(pElement, &IHTMLElement::get_id, pId);
        ReadText(pElement, &IHTMLElement::get_className, pClass);
    } else if (tag == "TEXTAREA") {
        *pFormField = 1;
        if (auto* pArea = ViewOf<IHTMLTextAreaElement>(pElement, IID_IHTMLTextAreaElement)) {
            ReadField(pArea, pName, pType, pValue);
            ReadFormName(pArea, pFormName);
            pArea->Release();
        }
        if (IsWebProgramField(*pName)) {
            RefuseWebProgramFieldName(*pName);
            pName->Empty();
            return S_FALSE;
        }
        ReadText(pElement, &IHTMLElement::get_id, pId);
        ReadText(pElement, &IHTMLElement::get_className, pClass);
    } else if (tag == "SELECT") {
        *pFormField = 1;
        if (auto* pSelect = ViewOf<IHTMLSelectElement>(pElement, IID_IHTMLSelectElement)) {
            ReadField(pSelect, pName, pType, pValue);
            ReadFormName(pSelect, pFormName);
            pSelect->Release();
        }
        if (IsWebProgramField(*pName)) {
            RefuseWebProgramFieldName(*pName);
            pName->Empty();
            return S_FALSE;
        }
        ReadText(pElement, &IHTMLElement::get_id, pId);
    } else if (tag == "A" || tag == "a") {
        *pFormField = 0;
        if (auto* pAnchor = ViewOf<IHTMLAnchorElement>(pElement, IID_IHTMLAnchorElement)) {
            *pType = "href";
            ReadText(pAnchor, &IHTMLAnchorElement::get_href, pHref);
            ReadText(pAnchor, &IHTMLAnchorElement::get_name, pName);
            pAnchor->Release();
            CString href = *pHref;
            const int at = capture::CutLinkToProgram(href);
            *pHref = href;
            if (at >= 0) {
                *pHref = href.Left(at + 4);
                if (pName->IsEmpty()) {
                    CString programmingName;
                    MakeProgrammingName(*pHref, programmingName);
                    *pName = programmingName;
                }
            } else {
                pName->Empty();
            }
        }
    }
    HRESULT hr = E_NOINTERFACE;
    if (auto* pIndex = ViewOf<IHTMLIsIndexElement>(pElement, IID_IHTMLIsIndexElement)) {
        hr = ReadText(pIndex, &IHTMLIsIndexElement::get_action, pAction);
        pIndex->Release();
    }
    if ((tag == "FORM" || *pType == "SUBMIT") && pName->IsEmpty())
        *pName = FirstNonEmpty({*pId, *pValue, *pType});
    *pRawName = *pName;
    if (pName->IsEmpty())
        return hr;
    CString cleaned;
    CleanItemName(*pRawName, cleaned);
    *pName = cleaned;
    if (cleaned.IsEmpty())
        ShowMessage("Error! the name string '" + *pRawName + "' contains no alpha letters.");
    return hr;
}

CString CWebCaptureSink::CheckFormRules(CString name1, CString name2, CString itemType, long formId)
{
    // A copy of the page's rule list: the entry stays in it.
    const CString list = theOrderParenLines;
    CString rule;
    const CString key1 = ";" + name1 + "(" + itemType + ")";
    const CString key2 = ";" + name2 + "(" + itemType + ")";
    int at = list.Find(key1);
    int keyLength = key1.GetLength();
    if (at < 0) {
        at = list.Find(key2);
        keyLength = key2.GetLength();
    }
    if (at >= 0) {
        rule = list.Mid(at + keyLength);
        const int end = rule.Find(';');
        if (end >= 0)
            rule = rule.Left(end);
        rule.Trim();
        if (rule.GetLength() > 2)
            rule = rule.Mid(1, rule.GetLength() - 2);
        // An unusable rule comes back empty, after its own message.
        theModelService.CheckRuleDataOnWebPage(rule, formId);
    }
    theModelService.ConvertIdsToNames(rule, 0);
    CString work = rule;
    int eq;
    while ((eq = work.Find("==")) >= 0) {
        CString left = work.Left(eq);
        left.Trim();
        if (!left.IsEmpty() && left[0] == '(')
            left = left.Mid(1);
        left.Trim();
        CString rest = work.Mid(eq + 2);
        int op = rest.Find("&&");
        if (op < 0)
            op = rest.Find("||");
        CString right;
        if (op >= 0) {
            right = rest.Left(op);
            work = rest.Mid(op + 2);
        } else {
            right = rest;
            work.Empty();
        }
        right.Trim();
        if (!right.IsEmpty() && right[right.GetLength() - 1] == ')')
            right = right.Left(right.GetLength() - 1);
        right.Trim();
        if (left == right)
            theApp.WriteLog("Error! Can not all two the same expressions for operator '=='.\n" + CString("in a '") +
                            itemType + "'" + " rule '" + rule + "'.\n" +
                            "Please check all rule setting in the web form (id=" + IntToText((int)formId) + "').");
    }
    return rule;
}
