// The Technical Leader's process form: the shared process form in the specifying role.

#include "forms/process/ProcessSpecifyView.h"

IMPLEMENT_DYNCREATE(CProcessSpecifyView, CProcessDesignView)

CProcessSpecifyView::CProcessSpecifyView() : CProcessDesignView(ProcessSpecifyRole()) {}

CProcessSpecifyView::~CProcessSpecifyView() = default;
