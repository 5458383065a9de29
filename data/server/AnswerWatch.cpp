#include "data/server/AnswerWatch.h"

#include <algorithm>
#include <condition_variable>
#include <fcntl.h>
#include <libpq-events.h>
#include <linux/tcp.h>
#include <mutex>
#include <netinet/in.h>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <vector>

struct AnswerWatch::Shared
{
    explicit Shared(int socket) : socket(socket) {}
    ~Shared() { close(socket); }
    Shared(const Shared &) = delete;
    Shared &operator=(const Shared &) = delete;

    const int socket; // a duplicate of libpq's, ours to close
    std::atomic<unsigned long long> answered{0}; // bytes acknowledged when the last answer was complete
    std::atomic<bool> ended{false};
    std::atomic<bool> cut{false};
};

namespace {

// One thread looks at every watched connection a few times a second; it
// runs while any connection is watched.
std::mutex g_mutex;
std::condition_variable g_wake;
std::vector<AnswerWatch *> g_watches;
std::thread g_thread;
unsigned g_generation = 0;

void watchAll(unsigned generation)
{
    std::unique_lock<std::mutex> lock(g_mutex);
    while (generation == g_generation && !g_watches.empty()) {
        for (AnswerWatch *watch : g_watches)
            watch->check();
        g_wake.wait_for(lock, std::chrono::milliseconds(200));
    }
}

// TCP_ESTABLISHED of the kernel's states (netinet/tcp.h, which names it,
// cannot be included beside linux/tcp.h, whose tcp_info is the whole one).
constexpr unsigned char kEstablished = 1;

bool tcpInfo(int socket, tcp_info &info)
{
    socklen_t length = sizeof info;
    return getsockopt(socket, IPPROTO_TCP, TCP_INFO, &info, &length) == 0 && info.tcpi_state == kEstablished;
}

int onEvent(PGEventId event, void *information, void *passThrough)
{
    auto *shared = static_cast<std::shared_ptr<AnswerWatch::Shared> *>(passThrough);
    if (event == PGEVT_RESULTCREATE) {
        // A whole answer (not one row of it) came: what the server was sent
        // so far is answered.
        const PGresult *result = static_cast<PGEventResultCreate *>(information)->result;
        tcp_info info{};
        if (PQresultStatus(result) != PGRES_SINGLE_TUPLE && tcpInfo((*shared)->socket, info))
            (*shared)->answered = info.tcpi_bytes_acked;
    } else if (event == PGEVT_CONNDESTROY) {
        (*shared)->ended = true;
        delete shared;
    }
    return 1;
}

} // namespace

AnswerWatch::AnswerWatch(pg_conn *connection, int limitMs) : m_limitMs(limitMs)
{
    const int socket = PQsocket(connection);
    int domain = 0;
    socklen_t length = sizeof domain;
    if (socket < 0 || getsockopt(socket, SOL_SOCKET, SO_DOMAIN, &domain, &length) != 0
        || (domain != AF_INET && domain != AF_INET6))
        return;
    // A duplicate of its own: libpq may close its descriptor (and the number
    // be given to another file) while this thread still looks.
    const int duplicate = fcntl(socket, F_DUPFD_CLOEXEC, 0);
    if (duplicate < 0)
        return;
    m_shared = std::make_shared<Shared>(duplicate);
    tcp_info info{};
    if (tcpInfo(duplicate, info))
        m_shared->answered = info.tcpi_bytes_acked;
    auto *passed = new std::shared_ptr<Shared>(m_shared);
    if (!PQregisterEventProc(connection, onEvent, "penginapan-answer-watch", passed)) {
        delete passed;
        m_shared.reset();
        return;
    }
    std::lock_guard<std::mutex> lock(g_mutex);
    g_watches.push_back(this);
    if (g_watches.size() == 1) {
        if (g_thread.joinable())
            g_thread.detach(); // ends by itself: its generation is over
        g_thread = std::thread(watchAll, ++g_generation);
    }
}

AnswerWatch::~AnswerWatch()
{
    if (!m_shared)
        return;
    std::thread ending;
    {
        std::lock_guard<std::mutex> lock(g_mutex);
        g_watches.erase(std::remove(g_watches.begin(), g_watches.end(), this), g_watches.end());
        if (g_watches.empty()) {
            ++g_generation;
            ending = std::move(g_thread);
        }
    }
    g_wake.notify_all();
    if (ending.joinable())
        ending.join();
}

bool AnswerWatch::cut() const
{
    return m_shared && m_shared->cut;
}

void AnswerWatch::check()
{
    if (m_shared->ended || m_shared->cut)
        return;
    tcp_info info{};
    if (!tcpInfo(m_shared->socket, info))
        return;
    const auto now = std::chrono::steady_clock::now();
    // The server took more than was answered: a request waits for its
    // answer. Bytes of the answer arriving count as an answer coming.
    if (info.tcpi_bytes_acked <= m_shared->answered) {
        m_waiting = false;
    } else if (!m_waiting || info.tcpi_bytes_received != m_received) {
        m_waiting = true;
        m_received = info.tcpi_bytes_received;
        m_since = now;
    } else if (now - m_since >= std::chrono::milliseconds(m_limitMs)) {
        m_shared->cut = true;
        shutdown(m_shared->socket, SHUT_RDWR);
    }
}
