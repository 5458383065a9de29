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
// runs while any connection is watched. What it shares is never destroyed,
// so a connection still open when the program ends does no harm.
struct Watching
{
    std::mutex mutex;
    std::condition_variable wake;
    std::vector<AnswerWatch *> watches;
    unsigned generation = 0;
};

Watching &watching()
{
    static Watching *const shared = new Watching;
    return *shared;
}

void watchAll(unsigned generation)
{
    Watching &w = watching();
    std::unique_lock<std::mutex> lock(w.mutex);
    while (generation == w.generation && !w.watches.empty()) {
        for (AnswerWatch *watch : w.watches)
            watch->check();
        w.wake.wait_for(lock, std::chrono::milliseconds(200));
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
    Watching &w = watching();
    std::lock_guard<std::mutex> lock(w.mutex);
    w.watches.push_back(this);
    // The thread of an earlier round ends by itself: its generation is over.
    if (w.watches.size() == 1)
        std::thread(watchAll, ++w.generation).detach();
}

AnswerWatch::~AnswerWatch()
{
    if (!m_shared)
        return;
    Watching &w = watching();
    {
        // The thread looks at a watch only under this lock: once out of
        // the list, this one is never looked at again.
        std::lock_guard<std::mutex> lock(w.mutex);
        w.watches.erase(std::remove(w.watches.begin(), w.watches.end(), this), w.watches.end());
        if (w.watches.empty())
            ++w.generation;
    }
    w.wake.notify_all();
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
