#pragma once

#include <atomic>
#include <chrono>
#include <memory>

struct pg_conn;

// Watches one server connection from a thread of its own, so that a
// statement whose answer never comes (a link that stopped forwarding, a
// server that stopped answering) cannot hold the window: when the server
// took a request (its bytes acknowledged) and no answer came within the
// limit, the watch shuts the socket, and libpq's wait ends as a broken
// connection. libpq tells the watch of every answer it completes (an event
// procedure); the kernel tells the bytes acknowledged and received. Only TCP
// connections are watched: a local socket has no link to stall. The watch
// ends with this object.
class AnswerWatch
{
public:
    AnswerWatch(pg_conn *connection, int limitMs);
    ~AnswerWatch();
    AnswerWatch(const AnswerWatch &) = delete;
    AnswerWatch &operator=(const AnswerWatch &) = delete;

    // True once the watch shut the socket for want of an answer.
    bool cut() const;
    int limitMs() const { return m_limitMs; }

    // One look at the connection (the watching thread's work).
    void check();

    // What the watch shares with libpq's event procedure, which may outlive
    // the watch (it goes with the connection).
    struct Shared;

private:
    std::shared_ptr<Shared> m_shared;
    int m_limitMs;
    bool m_waiting = false;
    unsigned long long m_received = 0;
    std::chrono::steady_clock::time_point m_since;
};
