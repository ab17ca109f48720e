#pragma once
// The sockets' watcher on screen: a Qt socket notifier for each socket that waits for an event,
// so that the toolkit's loop, where the program sleeps while nothing happens, wakes when a peer
// connects, sends or goes. Waking is all it does: the message queue then finds the ready socket
// and posts its notification, as it does headless.

#include "platform/net/AsyncSocket.h"

#include <QObject>
#include <QSocketNotifier>

#include <map>
#include <memory>

class CQtSocketNotifiers : public QObject, public CSocketWatcher
{
public:
    // Installs itself as the sockets' watcher for as long as it lives.
    CQtSocketNotifiers();
    ~CQtSocketNotifiers() override;

    void WatchSocket(SOCKET hSocket, bool bRead, bool bWrite) override;

private:
    struct Notifiers
    {
        std::unique_ptr<QSocketNotifier> read;
        std::unique_ptr<QSocketNotifier> write;
    };
    std::map<SOCKET, Notifiers> m_notifiers;
};
