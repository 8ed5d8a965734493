// Starts a command and reports, from outside it, how long it took until its first top-level
// window was mapped on the X server and until the first drawing into that window after the
// map; then ends the window's owner so that a wrapper such as GNU time can report on it.
//
//   tarvosk-mapwatch SETTLE_MS TIMEOUT_MS COMMAND [ARG...]
//
// Prints two figures, the milliseconds from just before the command's exec to the MapNotify
// and to the first frame: the first damage (DAMAGE extension, watched on the root window)
// that falls inside the mapped window. The window's owner is given SETTLE_MS after that frame
// before it gets SIGTERM. The screen must have no window manager: the watcher takes the first
// window mapped straight on the root window, and nothing else may draw or start windows
// meanwhile.

#include <poll.h>
#include <signal.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <xcb/damage.h>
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

// Damage on the root window reports drawing into every window on the screen, since without a
// compositor they all draw into the root's pixels. Answers the extension's first event code.
uint8_t WatchDrawing(xcb_connection_t* connection, xcb_window_t root)
{
    const xcb_query_extension_reply_t* extension =
        xcb_get_extension_data(connection, &xcb_damage_id);
    if (extension == nullptr || !extension->present)
        Fail("the X server has no DAMAGE extension");
    XcbReply<xcb_damage_query_version_reply_t> version(xcb_damage_query_version_reply(
        connection, xcb_damage_query_version(connection, 1, 1), nullptr));
    if (!version)
        Fail("cannot use the DAMAGE extension");
    const xcb_damage_damage_t damage = xcb_generate_id(connection);
    if (std::unique_ptr<xcb_generic_error_t, FreeDeleter> error{xcb_request_check(
            connection, xcb_damage_create_checked(connection, damage, root,
                                                  XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES))})
        Fail("cannot watch drawing on the root window");
    return extension->first_event;
}

// The window's place on the root window; without a window manager its parent is the root.
xcb_rectangle_t WindowArea(xcb_connection_t* connection, xcb_window_t window)
{
    XcbReply<xcb_get_geometry_reply_t> geometry(
        xcb_get_geometry_reply(connection, xcb_get_geometry(connection, window), nullptr));
    if (!geometry)
        Fail("the mapped window has gone");
    const auto border = static_cast<int16_t>(geometry->border_width);
    return {geometry->x, geometry->y, static_cast<uint16_t>(geometry->width + 2 * border),
            static_cast<uint16_t>(geometry->height + 2 * border)};
}

bool Overlap(const xcb_rectangle_t& a, const xcb_rectangle_t& b)
{
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
}

double MillisecondsBetween(Clock::time_point from, Clock::time_point to)
{
    return std::chrono::duration<double, std::milli>(to - from).count();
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
    // The checked requests make the watch take effect before the command starts.
    if (std::unique_ptr<xcb_generic_error_t, FreeDeleter> error{xcb_request_check(
            connection,
            xcb_change_window_attributes_checked(connection, root, XCB_CW_EVENT_MASK, &mask))})
        Fail("cannot watch the root window");
    const uint8_t damageNotify = WatchDrawing(connection, root) + XCB_DAMAGE_NOTIFY;

    const Clock::time_point start = Clock::now();
    const pid_t child = StartCommand(argv + 3);
    const int childExitFd = static_cast<int>(syscall(SYS_pidfd_open, child, 0));
    if (childExitFd < 0)
        Fail("pidfd_open failed");

    const Clock::time_point deadline = start + std::chrono::milliseconds(timeoutMs);
    std::optional<xcb_window_t> mapped;
    xcb_rectangle_t mappedArea{};
    Clock::time_point mappedAt;
    std::optional<Clock::time_point> drawnAt;
    pollfd polls[2] = {{xcb_get_file_descriptor(connection), POLLIN, 0}, {childExitFd, POLLIN, 0}};
    while (!drawnAt) {
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            const uint8_t type = event->response_type & 0x7f;
            if (type == XCB_MAP_NOTIFY && !mapped) {
                const auto* map = reinterpret_cast<const xcb_map_notify_event_t*>(event);
                if (!map->override_redirect) {
                    mappedAt = Clock::now();
                    mapped = map->window;
                    mappedArea = WindowArea(connection, map->window);
                }
            } else if (type == damageNotify && mapped && !drawnAt) {
                const auto* damage = reinterpret_cast<const xcb_damage_notify_event_t*>(event);
                if (Overlap(damage->area, mappedArea))
                    drawnAt = Clock::now();
            }
            std::free(event);
        }
        if (drawnAt)
            break;
        if (xcb_connection_has_error(connection))
            Fail("lost the X server");
        const int ready = poll(polls, 2, MillisecondsLeft(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (polls[1].revents & POLLIN)
            Fail(mapped ? "the command ended before it drew its window"
                        : "the command ended before it mapped a window");
        if (ready == 0) {
            kill(-child, SIGKILL);
            waitpid(child, nullptr, 0);
            Fail(mapped ? "the window was not drawn in time" : "no window was mapped in time");
        }
    }

    std::printf("%.3f %.3f\n", MillisecondsBetween(start, mappedAt),
                MillisecondsBetween(start, *drawnAt));
    std::fflush(stdout);

    const Clock::time_point settled = *drawnAt + std::chrono::milliseconds(settleMs);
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
