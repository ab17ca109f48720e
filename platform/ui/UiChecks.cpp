#include "platform/ui/UiChecks.h"

namespace {
std::function<void(const CString&)>& Handler()
{
    static std::function<void(const CString&)> handler;
    return handler;
}
} // namespace

void AfxSetUiFaultHandler(std::function<void(const CString& what)> handler)
{
    Handler() = std::move(handler);
}

void AfxReportUiFault(const CString& what)
{
    if (Handler())
        Handler()(what);
}
