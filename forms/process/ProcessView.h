#pragma once
// The general process form: the process form of the roles whose working phase designs, specifies,
// assembles and validates nothing (Managing, Organizing, or no phase at all). It is the shared
// process form in the general role (template 108, menu 37, its own reduce command).

#include "forms/process/ProcessDesignView.h"

class CProcessView : public CProcessDesignView
{
    DECLARE_DYNCREATE(CProcessView)

public:
    CProcessView();
    ~CProcessView() override;
};
