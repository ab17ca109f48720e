#pragma once
// The Developing Worker's process form: the process form of the Assembling phase, on which the
// program part of one process is written beside the technical description it reads. It is the
// shared process form in the developing role (template 110, menu 42, its own reduce command).

#include "forms/process/ProcessDesignView.h"

class CProcessDevelopView : public CProcessDesignView
{
    DECLARE_DYNCREATE(CProcessDevelopView)

public:
    CProcessDevelopView();
    ~CProcessDevelopView() override;
};
