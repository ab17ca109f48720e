#pragma once
// The Technical Leader's process form: the process form of the Technical Specification phase, on
// which the technical description, the category, the end cases and the global state checking of
// one process are set beside the parts the other roles write. It is the shared process form in the
// specifying role (template 109, menu 52, its own reduce command).

#include "forms/process/ProcessDesignView.h"

class CProcessSpecifyView : public CProcessDesignView
{
    DECLARE_DYNCREATE(CProcessSpecifyView)

public:
    CProcessSpecifyView();
    ~CProcessSpecifyView() override;
};
