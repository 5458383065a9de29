/*
 * Runs a TCP forwarder on loopback on a thread of its own. The constructor binds a listener to a
 * port the kernel picks, and run() polls that listener together with both sockets of every link,
 * connecting each accepted desk socket to the server's port. forward() copies the bytes of one
 * read, and on requests looks for the trigger text set by holdAnswersAfter, which switches the
 * answer hold on. The hold flags are atomics the thread reads on each round, m_trigger is shared
 * under m_mutex, and m_links is touched only by the thread until the destructor has joined it.
 */
#include "LinkProxy.h"

#include <QtGlobal>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

sockaddr_in loopback(int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(quint16(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    return address;
}

} // namespace

LinkProxy::LinkProxy(int serverPort) : m_serverPort(serverPort)
{
    m_listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address = loopback(0);
    if (m_listener < 0 || bind(m_listener, reinterpret_cast<sockaddr *>(&address), sizeof address) != 0
        || listen(m_listener, 16) != 0)
        qFatal("link proxy: cannot listen on 127.0.0.1");
    // getsockname reads back the port the kernel chose, which is the port that port() reports.
    socklen_t length = sizeof address;
    getsockname(m_listener, reinterpret_cast<sockaddr *>(&address), &length);
    m_port = ntohs(address.sin_port);
    // The thread starts last, after the listener and m_port are set.
    m_thread = std::thread([this] { run(); });
}

// The poll timeout of 20 ms bounds how long the join waits. The links are closed only after the
// join, because until then the thread owns them.
LinkProxy::~LinkProxy()
{
    m_stop = true;
    m_thread.join();
    for (const auto &link : m_links) {
        close(link.first);
        close(link.second);
    }
    close(m_listener);
}

void LinkProxy::holdAnswersAfter(const QByteArray &text)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_trigger = text;
}

// Moves at most one read of 64 KiB. A result of 0 means the peer closed, and any negative result
// from read or write also ends the link. The write loop keeps going until partial writes add up to
// the full read.
bool LinkProxy::forward(int from, int to, bool request)
{
    char buffer[65536];
    const ssize_t got = read(from, buffer, sizeof buffer);
    if (got <= 0)
        return false;
    for (ssize_t sent = 0; sent < got;) {
        const ssize_t n = write(to, buffer + sent, size_t(got - sent));
        if (n <= 0)
            return false;
        sent += n;
    }
    std::lock_guard<std::mutex> lock(m_mutex);
    // The match is made against this read's bytes alone. The trigger is cleared so it fires once,
    // and the matching request has already been forwarded, so the server gets it while its answers
    // are held.
    if (request && !m_trigger.isEmpty() && QByteArray::fromRawData(buffer, int(got)).contains(m_trigger)) {
        m_trigger.clear();
        m_holdAnswers = true;
    }
    return true;
}

void LinkProxy::run()
{
    while (!m_stop) {
        // Rebuilt every round to match m_links: the listener sits at index 0, and link i at 1 + 2i
        // (desk) and 2 + 2i (server).
        std::vector<pollfd> watched{{m_listener, POLLIN, 0}};
        for (const auto &link : m_links) {
            // A held side is polled with no events, so its bytes wait in the kernel buffer.
            watched.push_back({link.first, short(m_holdRequests ? 0 : POLLIN), 0});
            watched.push_back({link.second, short(m_holdAnswers ? 0 : POLLIN), 0});
        }
        // Short rounds, so a change of what is held counts at once.
        if (poll(watched.data(), watched.size(), 20) <= 0)
            continue;
        if (watched[0].revents & POLLIN) {
            const int desk = accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
            const int server = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            const sockaddr_in address = loopback(m_serverPort);
            if (desk >= 0 && server >= 0
                && ::connect(server, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
                m_links.push_back({desk, server});
            } else {
                close(desk);
                close(server);
            }
            // An accepted link makes m_links longer than watched, so the round is restarted before
            // the index arithmetic below.
            continue; // the list changed under the poll
        }
        // The loop walks backwards, so erasing link i does not shift the links still to be
        // visited.
        for (std::size_t i = m_links.size(); i-- > 0;) {
            const pollfd &desk = watched[1 + 2 * i];
            const pollfd &server = watched[2 + 2 * i];
            bool open = true;
            // A held side is not read, even when it closed.
            if ((desk.events & POLLIN) && (desk.revents & (POLLIN | POLLHUP | POLLERR)))
                open = forward(desk.fd, server.fd, true);
            // Once the desk side has closed, the server side is not read.
            if (open && (server.events & POLLIN) && (server.revents & (POLLIN | POLLHUP | POLLERR)))
                open = forward(server.fd, desk.fd, false);
            if (!open) {
                close(m_links[i].first);
                close(m_links[i].second);
                m_links.erase(m_links.begin() + std::ptrdiff_t(i));
            }
        }
    }
}
