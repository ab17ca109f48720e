// The roles of the process form.

#include "forms/process/ProcessFormRole.h"

const CProcessFormRole& ProcessDesignRole()
{
    static const CProcessFormRole role = {
        2,     // Designing
        2,     // template 114
        32,    // menu
        10052, // native menu
        23637, // Reduce Window
        TRUE,  // modular hint at start
        TRUE,  // the workflow owner's class for a step of another class
        "exit(0);",
        TRUE, // clears the steps when its own step has no data
        "Caution! the non-quoted process has cleaned its parameter values.But, a quoted same process with different "
        "Tag  = '%1' has not cleand its parameter values ! \nSystem will delete these assigned parameter values for all "
        "quoted the same processes.",
        TRUE, // native caution in native mode
        TRUE, // 848 only while the codes are empty
        TRUE, // native phase refusals
        TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE, TRUE,
        FALSE, // a call's unended last argument is left out
        TRUE,  // the close question by the language mode
        FALSE, // only a native category display reaches the process
        TRUE,  // a datum without a type names its list
        FALSE, // no side-file check at start
        FALSE, // the opening function call is not kept
    };
    return role;
}

const CProcessFormRole& ProcessDevelopRole()
{
    static const CProcessFormRole role = {
        4,     // Assembling
        29,    // template 110
        42,    // menu
        42,    // the same menu in native mode
        23638, // Reduce Window
        FALSE, // no message at start
        FALSE, // always the process's own classes
        ";",
        FALSE, // no clearing of other steps
        "Caution! the non-quoted process has cleaned its parameter values.But, a quoted same process with different "
        "Tag  = '%1' has not cleand its parameter values ! \nSystem will delete these assigned parameter values for all "
        "quoted the same proesses.",
        FALSE, // English in both modes
        FALSE, // 848 whatever the codes hold
        FALSE, // phase refusals by their own ids
        FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE, FALSE,
        TRUE,  // a call's unended last argument is a parameter
        TRUE,  // the close question by the language mode
        FALSE, // only a native category display reaches the process
        FALSE, // a datum without a type opens nothing
        FALSE, // no side-file check at start
        FALSE, // the opening function call is not kept
    };
    return role;
}

namespace {

// The later phases' forms are the developing worker's form in another phase, on their own
// template, menu and reduce command, with the few behaviours each changes.
CProcessFormRole LaterPhaseRole(int nWorkingPhase, int nDialogIdEntry, UINT nMenu, UINT nReduceCommand)
{
    CProcessFormRole role = ProcessDevelopRole();
    role.nWorkingPhase = nWorkingPhase;
    role.nDialogIdEntry = nDialogIdEntry;
    role.nMenu = nMenu;
    role.nNativeMenu = nMenu;
    role.nReduceCommand = nReduceCommand;
    return role;
}

} // namespace

const CProcessFormRole& ProcessSpecifyRole()
{
    static const CProcessFormRole role = [] {
        CProcessFormRole r = LaterPhaseRole(32, 28, 52, 23639); // Technical Specification, template 109
        r.bNativeClosePrompt = FALSE;      // the close question in English in both modes
        r.bEnglishCategoryTakenIn = TRUE;  // the English category read from the combo is the process's
        return r;
    }();
    return role;
}

const CProcessFormRole& ProcessValidateRole()
{
    static const CProcessFormRole role = [] {
        CProcessFormRole r = LaterPhaseRole(8, 30, 46, 23640); // Validating, template 111
        r.bEnglishCategoryTakenIn = TRUE;  // the English category read from the combo is the process's
        return r;
    }();
    return role;
}

const CProcessFormRole& ProcessGeneralRole()
{
    static const CProcessFormRole role = [] {
        // None of the designing, assembling, validating and specifying phases; template 108.
        CProcessFormRole r = LaterPhaseRole(0, 27, 37, 23635);
        r.bNativeClosePrompt = FALSE;                  // the close question in English in both modes
        r.bEnglishCategoryTakenIn = TRUE;              // the English category read from the combo is the process's
        r.bProgramCodesSideFileCheckedAtStart = TRUE;  // the program codes' side file is checked at start
        r.bKeepsInitialFunctionCall = TRUE;            // the opening function call is kept
        return r;
    }();
    return role;
}
