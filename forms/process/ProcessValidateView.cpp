// The Quality Examiner's process form: the shared process form in the validating role.

#include "forms/process/ProcessValidateView.h"

IMPLEMENT_DYNCREATE(CProcessValidateView, CProcessDesignView)

CProcessValidateView::CProcessValidateView() : CProcessDesignView(ProcessValidateRole()) {}

CProcessValidateView::~CProcessValidateView() = default;
