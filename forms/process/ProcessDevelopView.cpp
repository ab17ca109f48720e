// The Developing Worker's process form: the shared process form in the developing role.

#include "forms/process/ProcessDevelopView.h"

IMPLEMENT_DYNCREATE(CProcessDevelopView, CProcessDesignView)

CProcessDevelopView::CProcessDevelopView() : CProcessDesignView(ProcessDevelopRole()) {}

CProcessDevelopView::~CProcessDevelopView() = default;
