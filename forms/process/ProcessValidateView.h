#pragma once
// The Quality Examiner's process form: the process form of the Validating phase, on which the
// program testing section (the statements before and after), the model checking and the comment
// and testing diary of one process are kept beside the process's technical design. It is the shared
// process form in the validating role (template 111, menu 46, its own reduce command).

#include "forms/process/ProcessDesignView.h"

class CProcessValidateView : public CProcessDesignView
{
    DECLARE_DYNCREATE(CProcessValidateView)

public:
    CProcessValidateView();
    ~CProcessValidateView() override;
};
