#include "app/MainFrameTestSupport_test.h"

IMPLEMENT_DYNCREATE(CTestFormView, COrvoFormView)
