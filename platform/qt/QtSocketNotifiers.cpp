#include "platform/qt/QtSocketNotifiers.h"

CQtSocketNotifiers::CQtSocketNotifiers()
{
    AfxSetSocketWatcher(this);
}

CQtSocketNotifiers::~CQtSocketNotifiers()
{
    AfxSetSocketWatcher(nullptr);
}

void CQtSocketNotifiers::WatchSocket(SOCKET hSocket, bool bRead, bool bWrite)
{
    Notifiers& n = m_notifiers[hSocket];
    auto update = [&](std::unique_ptr<QSocketNotifier>& notifier, QSocketNotifier::Type type, bool on) {
        if (!on) {
            notifier.reset();
            return;
        }
        if (!notifier) {
            // The activation itself only ends the loop's wait; the queue does the rest.
            notifier = std::make_unique<QSocketNotifier>(hSocket, type);
            QObject::connect(notifier.get(), &QSocketNotifier::activated, this, [] {});
        }
        notifier->setEnabled(true);
    };
    update(n.read, QSocketNotifier::Read, bRead);
    update(n.write, QSocketNotifier::Write, bWrite);
    if (!n.read && !n.write)
        m_notifiers.erase(hSocket);
}
