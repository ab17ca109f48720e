// The general process form: the shared process form in the general role.

#include "forms/process/ProcessView.h"

IMPLEMENT_DYNCREATE(CProcessView, CProcessDesignView)

CProcessView::CProcessView() : CProcessDesignView(ProcessGeneralRole()) {}

CProcessView::~CProcessView() = default;
