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

const CProcessFormRole& ProcessSpecifyRole()
{
    static const CProcessFormRole role = {
        32,    // Technical Specification
        28,    // template 109
        52,    // menu
        52,    // the same menu in native mode
        23639, // Reduce Window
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
        FALSE, // the close question in English in both modes
        TRUE,  // the English category read from the combo is the process's
        FALSE, // a datum without a type opens nothing
        FALSE, // no side-file check at start
        FALSE, // the opening function call is not kept
    };
    return role;
}

const CProcessFormRole& ProcessValidateRole()
{
    static const CProcessFormRole role = {
        8,     // Validating
        30,    // template 111
        46,    // menu
        46,    // the same menu in native mode
        23640, // Reduce Window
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
        TRUE,  // the English category read from the combo is the process's
        FALSE, // a datum without a type opens nothing
        FALSE, // no side-file check at start
        FALSE, // the opening function call is not kept
    };
    return role;
}

const CProcessFormRole& ProcessGeneralRole()
{
    static const CProcessFormRole role = {
        0,     // none of the designing, assembling, validating and specifying phases
        27,    // template 108
        37,    // menu
        37,    // the same menu in native mode
        23635, // Reduce Window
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
        FALSE, // the close question in English in both modes
        TRUE,  // the English category read from the combo is the process's
        FALSE, // a datum without a type opens nothing
        TRUE,  // the program codes' side file is checked at start
        TRUE,  // the opening function call is kept
    };
    return role;
}
