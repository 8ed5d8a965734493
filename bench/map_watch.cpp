// Starts a command and reports, from outside it, how long it took until its first top-level
// window was mapped on the X server; then ends the window's owner so that a wrapper such as
// GNU time can report on it.
//
//   tarvosk-mapwatch SETTLE_MS TIMEOUT_MS COMMAND [ARG...]
//
// Prints the milliseconds from just before the command's exec to the MapNotify. The window's
// owner is given SETTLE_MS after the map to paint its first frame before it gets SIGTERM.
// The screen must have no window manager: the watcher takes the first window mapped straight
// on the root window, and nothing else may start windows meanwhile.

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/xcb.h>

#include <cerrno>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace {

using Clock = std::chrono::steady_clock;

struct FreeDeleter {
    void operator()(void* p) const { std::free(p); }
};
template <class T>
using XcbReply = std::unique_ptr<T, FreeDeleter>;

[[noreturn]] void Fail(const std::string& message)
{
    std::fprintf(stderr, "tarvosk-mapwatch: %s\n", message.c_str());
    std::exit(2);
}

int ParseMilliseconds(std::string_view text)
{
    int value = -1;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value < 0)
        Fail("not a number of milliseconds: " + std::string(text));
    return value;
}

int MillisecondsLeft(Clock::time_point deadline)
{
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

xcb_atom_t InternAtom(xcb_connection_t* connection, std::string_view name)
{
    XcbReply<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(name.size()), name.data()),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::optional<pid_t> WindowPid(xcb_connection_t* connection, xcb_window_t window)
{
    const xcb_atom_t pidAtom = InternAtom(connection, "_NET_WM_PID");
    XcbReply<xcb_get_property_reply_t> reply(xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, window, pidAtom, XCB_ATOM_CARDINAL, 0, 1),
        nullptr));
    if (!reply || reply->format != 32 || xcb_get_property_value_length(reply.get()) != 4)
        return std::nullopt;
    uint32_t pid = 0;
    std::memcpy(&pid, xcb_get_property_value(reply.get()), sizeof pid);
    return static_cast<pid_t>(pid);
}

std::optional<pid_t> ParentPid(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line))
        return std::nullopt;
    // The command name in parentheses may hold blanks; the state and the parent follow it.
    const auto nameEnd = line.rfind(')');
    if (nameEnd == std::string::npos)
        return std::nullopt;
    char state = 0;
    int parent = 0;
    if (std::sscanf(line.c_str() + nameEnd + 1, " %c %d", &state, &parent) != 2)
        return std::nullopt;
    return parent;
}

// Only a process that this watcher started, directly or through a wrapper, may be ended.
bool DescendsFrom(pid_t pid, pid_t ancestor)
{
    for (std::optional<pid_t> current = pid; current && *current > 1;
         current = ParentPid(*current)) {
        if (*current == ancestor)
            return true;
    }
    return false;
}

pid_t StartCommand(char** argv)
{
    const pid_t child = fork();
    if (child < 0)
        Fail("fork failed");
    if (child == 0) {
        // A group of its own, so that a command that misbehaves can be ended with its wrapper.
        setpgid(0, 0);
        execvp(argv[0], argv);
        std::fprintf(stderr, "tarvosk-mapwatch: cannot run %s: %s\n", argv[0],
                     std::strerror(errno));
        _exit(127);
    }
    setpgid(child, child);
    return child;
}

// Waits for the command to end, up to the deadline; answers whether it did.
bool AwaitExit(int childExitFd, pid_t child, Clock::time_point deadline)
{
    pollfd exitPoll{childExitFd, POLLIN, 0};
    while (poll(&exitPoll, 1, MillisecondsLeft(deadline)) < 0 && errno == EINTR) {
    }
    int status = 0;
    return waitpid(child, &status, WNOHANG) == child;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 4)
        Fail("usage: tarvosk-mapwatch SETTLE_MS TIMEOUT_MS COMMAND [ARG...]");
    const int settleMs = ParseMilliseconds(argv[1]);
    const int timeoutMs = ParseMilliseconds(argv[2]);

    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection))
        Fail("cannot connect to the X server named by DISPLAY");
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    // The checked request makes the selection take effect before the command starts.
    if (std::unique_ptr<xcb_generic_error_t, FreeDeleter> error{xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))})
        Fail("cannot watch the root window");

    const Clock::time_point start = Clock::now();
    const pid_t child = StartCommand(argv + 3);
    const int childExitFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (childExitFd < 0)
        Fail("pidfd_open failed");

    const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    std::optional<xcb_window_t> mapped;
    Clock::time_point mappedAt;
    pollfd polls[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {childExitFd, POLLIN, 0}};
    while (!mapped) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7f) == XCB_MAP_NOTIFY && !mapped) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    mappedAt = Clock::now();
                    mapped = map->window;
                }
            }
            std::free(event);
        }
        if (mapped)
            break;
        if (xcb_connection_has_error(connection))
            Fail("lost the X server");
        const int ready = poll(polls, 2, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (polls[1].revents & POLLIN)
            Fail("the command ended before it mapped a window");
        if (ready == 0) {
            kill(-child, SIGKILL);
            waitpid(child, nullptr, 0);
            Fail("no window was mapped in time");
        }
    }

    const double mapMs = std::chrono::duration<double, std::milli>(mappedAt - start).count();
    std::printf("%.3f\n", mapMs);
    std::fflush(stdout);

    const Clock::time_point settled = mappedAt + std::chrono::milliseconds(settleMs);
    if (AwaitExit(childExitFd, child, settled))
        Fail("the command ended by itself while its window settled");

    const std::optional<pid_t> owner = WindowPid(connection, *mapped);
    if (owner && DescendsFrom(*owner, child)) {
        kill(*owner, SIGTERM);
    } else {
        // No usable _NET_WM_PID: cut the window's owner off the server instead.
        xcb_kill_client(connection, *mapped);
        xcb_flush(connection);
    }
    if (!AwaitExit(childExitFd, child, Clock::now() + std::chrono::milliseconds(timeoutMs))) {
        kill(-child, SIGKILL);
        waitpid(child, nullptr, 0);
        Fail("the command did not end after its window's owner was stopped");
    }
    xcb_disconnect(connection);
    return 0;
}
