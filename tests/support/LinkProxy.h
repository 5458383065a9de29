#pragma once

#include <QByteArray>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

// A link between a desk and the test server that the test controls: it
// listens on 127.0.0.1 and forwards every connection to the server's port
// there, from a thread of its own. Either direction can be held: its bytes
// then wait in the sockets, nothing is closed, as on a network that stopped
// forwarding; released, they go on.
class LinkProxy
{
public:
    explicit LinkProxy(int serverPort);
    ~LinkProxy();
    LinkProxy(const LinkProxy &) = delete;
    LinkProxy &operator=(const LinkProxy &) = delete;

    int port() const { return m_port; }
    // Holds what the desk sends (requests) or what the server sends (answers).
    void holdRequests(bool held) { m_holdRequests = held; }
    void holdAnswers(bool held) { m_holdAnswers = held; }
    // Holds the answers once a request holding text went to the server:
    // the server does the work, the desk never hears of it.
    void holdAnswersAfter(const QByteArray &text);

private:
    void run();
    // Moves what one side has to the other; false when the side closed.
    bool forward(int from, int to, bool request);

    int m_serverPort;
    int m_listener = -1;
    int m_port = 0;
    std::atomic<bool> m_stop{false};
    std::atomic<bool> m_holdRequests{false};
    std::atomic<bool> m_holdAnswers{false};
    std::mutex m_mutex;
    QByteArray m_trigger; // guarded by m_mutex
    std::vector<std::pair<int, int>> m_links; // desk side, server side
    std::thread m_thread;
};
