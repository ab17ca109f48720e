// The document templates of the model's windows. Most menus follow the working phase, so each
// template is made on first use with the menu of the phase then current and kept until the phase
// changes; the form designer has one template per kind. A window open when the phase changes
// keeps the template it was made from, and so its menu, until it closes.

#include "common/OrvoApp.h"

#include "browser/IEHtmlView.h"
#include "common/Globals.h"
#include "designer/FormingMatterView.h"
#include "diagram/TreeDoc.h"
#include "diagram/TreeView.h"
#include "platform/ui/DocTemplate.h"
#include "workflow/DataAssignmentView.h"
#include "workflow/WorkflowView.h"
#include "resource.h"

#include <algorithm>
#include <vector>

namespace {

// The templates set aside by a phase change while windows of theirs were still open: the menus of
// those windows belong to them. Each goes at the first clear that finds it without a document.
std::vector<CMultiDocTemplate*> RetiredTemplates;

BOOL HasDocuments(const CMultiDocTemplate* pTemplate)
{
    return pTemplate->GetFirstDocPosition() != nullptr;
}

// The menus of a template by phase: Designing, Technical Specification, Assembling, Validating,
// and Organizing with every other phase. The bits are tested in this order.
struct PhaseMenus
{
    UINT designing, technical, assembling, validating, others;
};

UINT MenuOfPhase(const PhaseMenus& menus)
{
    int phase = theApp.m_nWorkingPhase;
    if (phase & 2)
        return menus.designing;
    if (phase & 32)
        return menus.technical;
    if (phase & 4)
        return menus.assembling;
    if (phase & 8)
        return menus.validating;
    return menus.others;
}

CMultiDocTemplate* CachedTemplate(CMultiDocTemplate*& pCache, UINT nMenu, CRuntimeClass* pDoc, CRuntimeClass* pFrame,
                                  CRuntimeClass* pView)
{
    if (!pCache)
        pCache = new CMultiDocTemplate(nMenu, pDoc, pFrame, pView);
    return pCache;
}

// A directory's template. In the Designing phase the three directories carry the main frame's
// commands (menus 31, 61 and 68 are its menu; the object directory's 31 adds its Add-Node
// commands), so in native-language mode they take the main frame's native menu (the object
// directory its twin 10031 with the Add-Node commands), on templates of their own: a window open
// in one language keeps its template when the language changes.
CMultiDocTemplate* TreeTemplate(CMultiDocTemplate*& pCache, CMultiDocTemplate*& pNativeCache, const PhaseMenus& menus,
                                CRuntimeClass* pView, UINT nNativeMenu = IDR_MAINFRAME_NATIVE)
{
    if ((theApp.m_nWorkingPhase & 2) && NativeLanguageMode == 1)
        return CachedTemplate(pNativeCache, nNativeMenu, RUNTIME_CLASS(CTreeDoc), RUNTIME_CLASS(CMDIChildWnd), pView);
    return CachedTemplate(pCache, MenuOfPhase(menus), RUNTIME_CLASS(CTreeDoc), RUNTIME_CLASS(CMDIChildWnd), pView);
}

} // namespace

CMultiDocTemplate* COrvoApp::GetObjectTreeTemplate()
{
    return TreeTemplate(m_pObjectTreeTemplate, m_pNativeTreeTemplate[0], {31, 54, 44, 48, 40},
                        RUNTIME_CLASS(CTreeInheritTypeView), 31 + 10000);
}

CMultiDocTemplate* COrvoApp::GetProcessTreeTemplate()
{
    return TreeTemplate(m_pProcessTreeTemplate, m_pNativeTreeTemplate[1], {61, 66, 64, 65, 63},
                        RUNTIME_CLASS(CTreeView));
}

CMultiDocTemplate* COrvoApp::GetActorTreeTemplate()
{
    return TreeTemplate(m_pActorTreeTemplate, m_pNativeTreeTemplate[2], {68, 73, 71, 72, 70}, RUNTIME_CLASS(CTreeView));
}

CMultiDocTemplate* COrvoApp::GetWorkflowTemplate()
{
    return CachedTemplate(m_pWorkflowTemplate, MenuOfPhase({30, 53, 43, 47, 38}), RUNTIME_CLASS(CWorkflowDoc),
                          RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CWorkflowView));
}

CMultiDocTemplate* COrvoApp::GetFormDesignTemplate(int kind)
{
    int slot = kind == 0 ? 0 : kind == 1 ? 1 : 2;
    static const UINT kMenus[3] = {3001, 3009, 3006};
    // The native menus carry the same commands at id + 10000, on templates of their own.
    const bool bNative = NativeLanguageMode == 1;
    CMultiDocTemplate*& pCache = bNative ? m_pNativeFormDesignTemplate[slot] : m_pFormDesignTemplate[slot];
    if (!pCache && slot == 0)
        ResetDialogIdTable();
    return CachedTemplate(pCache, kMenus[slot] + (bNative ? 10000 : 0), RUNTIME_CLASS(CFormingMatterDoc),
                          RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CFormingMatterView));
}

CMultiDocTemplate* COrvoApp::GetWebPageTemplate()
{
    return CachedTemplate(m_pWebPageTemplate, 2092, RUNTIME_CLASS(CIEHtmlDoc), RUNTIME_CLASS(CIEHtmlFrame),
                          RUNTIME_CLASS(CIEHtmlView));
}

CMultiDocTemplate* COrvoApp::GetDataAssignmentTemplate()
{
    return CachedTemplate(m_pDataAssignmentTemplate, 3002, RUNTIME_CLASS(CDataAssignmentDoc),
                          RUNTIME_CLASS(CMDIChildWnd), RUNTIME_CLASS(CDataAssignmentView));
}

void COrvoApp::FreeDocTemplates()
{
    for (CMultiDocTemplate** ppTemplate :
         {&m_pObjectTreeTemplate, &m_pProcessTreeTemplate, &m_pActorTreeTemplate, &m_pWorkflowTemplate,
          &m_pFormDesignTemplate[0], &m_pFormDesignTemplate[1], &m_pFormDesignTemplate[2], &m_pNativeFormDesignTemplate[0],
          &m_pNativeFormDesignTemplate[1], &m_pNativeFormDesignTemplate[2], &m_pNativeTreeTemplate[0],
          &m_pNativeTreeTemplate[1], &m_pNativeTreeTemplate[2], &m_pWebPageTemplate,
          &m_pDataAssignmentTemplate}) {
        if (*ppTemplate && HasDocuments(*ppTemplate))
            RetiredTemplates.push_back(*ppTemplate);
        else
            delete *ppTemplate;
        *ppTemplate = nullptr;
    }
    // A directory taken over by the new phase's template, or a window closed since, leaves its
    // old template without documents.
    auto unused = std::stable_partition(RetiredTemplates.begin(), RetiredTemplates.end(), HasDocuments);
    for (auto it = unused; it != RetiredTemplates.end(); ++it)
        delete *it;
    RetiredTemplates.erase(unused, RetiredTemplates.end());
}
