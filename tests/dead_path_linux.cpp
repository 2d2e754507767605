/*
 * A seccomp filter turns the listed path calls into notifications on a listener descriptor. A
 * detached thread in Supervision::Serve reads each path from the caller's memory and either lets
 * the call run or leaves it unanswered, which keeps its thread waiting. DeadPath objects share one
 * Supervision for the process and change its folder, mode and counts under its mutex; the
 * destructor answers what was held. RunWithDeadPath instead installs the filter in a forked child,
 * which must pass the listener to the parent before it runs the program.
 */
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "tests/dead_path.h"

namespace pomu::test {

namespace {

// The calls that name a path, and which of their arguments it is.
struct PathCall {
    long number;
    int argument;
};
constexpr PathCall kPathCalls[] = {
    {__NR_openat, 1},
    {__NR_newfstatat, 1},
    {__NR_statx, 1},
    {__NR_faccessat, 1},
    {__NR_inotify_add_watch, 1},
    {__NR_readlinkat, 1},
#ifdef __NR_faccessat2
    {__NR_faccessat2, 1},
#endif
#ifdef __NR_open
    {__NR_open, 0},
    {__NR_stat, 0},
    {__NR_lstat, 0},
    {__NR_access, 0},
    {__NR_readlink, 0},
#endif
};

// Makes the calling thread, and the threads and programs it starts from now on, ask the
// returned listener before each call that names a path; -1 when the system cannot.
int InstallFilter() {
    std::vector<sock_filter> filter{BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr))};
    for (const PathCall& call : kPathCalls) {
        // Equal goes on to the next instruction, which notifies; unequal skips that one and tries
        // the next number.
        filter.push_back(
            BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<__u32>(call.number), 0, 1));
        filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
    }
    filter.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    const sock_fprog program = {static_cast<unsigned short>(filter.size()), filter.data()};
    // An unprivileged process may install a filter only after giving up new privileges through
    // exec.
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return static_cast<int>(::syscall(__NR_seccomp, SECCOMP_SET_MODE_FILTER,
                                      SECCOMP_FILTER_FLAG_NEW_LISTENER, &program));
}

// A path in the memory of a thread waiting in a call.
std::string ReadPath(pid_t thread, __u64 address) {
    std::string path;
    char part[256];
    // A path of 300 characters takes two rounds: 256 bytes without a zero, then a piece with the
    // zero at offset 44. A failed read returns what was gathered so far.
    for (;;) {
        iovec local{part, sizeof part};
        iovec remote{reinterpret_cast<void*>(address + path.size()), sizeof part};
        const ssize_t read = ::process_vm_readv(thread, &local, 1, &remote, 1, 0);
        if (read <= 0) return path;
        const auto* end =
            static_cast<const char*>(std::memchr(part, '\0', static_cast<std::size_t>(read)));
        if (end != nullptr) return path.append(part, static_cast<std::size_t>(end - part));
        path.append(part, static_cast<std::size_t>(read));
        if (path.size() > 8192) return path;
    }
}

void Answer(int listener, __u64 id) {
    seccomp_notif_resp response = {};
    response.id = id;
    // The kernel then runs the call itself with the caller's arguments. It accepts this flag only
    // with val and error at zero, as the initializer leaves them.
    response.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
    ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &response);
}

struct Supervision {
    int listener = -1;
    pid_t exempt = 0;  // a thread whose calls run, counted
    std::mutex mutex;  // guards what follows
    std::string folder;
    bool watchOnly = false;
    int calls = 0;
    int exemptCalls = 0;
    std::vector<__u64> held;

    // Answers the calls until the listener has no more to tell.
    void Serve() {
        for (;;) {
            // The kernel refuses a buffer that is not zeroed, so each round starts with a fresh
            // one.
            seccomp_notif request = {};
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &request) != 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (Holds(request)) continue;
            Answer(listener, request.id);
        }
    }

    bool Holds(const seccomp_notif& request) {
        int argument = -1;
        for (const PathCall& call : kPathCalls) {
            if (call.number == request.data.nr) argument = call.argument;
        }
        if (argument < 0) return false;
        const std::string path =
            ReadPath(static_cast<pid_t>(request.pid), request.data.args[argument]);
        const std::lock_guard lock(mutex);
        // With the folder /mnt/a, both /mnt/a and /mnt/a/x are under it, but /mnt/ab is not. An
        // empty folder, as after LetGo, matches nothing.
        const bool under = !folder.empty() && path.starts_with(folder) &&
                           (path.size() == folder.size() || path[folder.size()] == '/');
        if (!under || (watchOnly && request.data.nr != __NR_inotify_add_watch)) return false;
        ++calls;
        // The pid of a notification is a thread's id, so one thread can be told from the rest of
        // its process.
        if (static_cast<pid_t>(request.pid) == exempt) {
            ++exemptCalls;
            return false;
        }
        held.push_back(request.id);
        return true;
    }

    void LetGo() {
        const std::lock_guard lock(mutex);
        // Holds adds ids under the same mutex, so clearing the folder first means that no call can
        // be held after this loop has answered the waiting ones. The counts stay readable.
        folder.clear();
        for (const __u64 id : held) Answer(listener, id);
        held.clear();
    }
};

// This process's, made by the first DeadPath: a filter cannot be taken back.
Supervision* ThisProcess() {
    static Supervision* supervision = [] {
        const int listener = InstallFilter();
        if (listener < 0) return static_cast<Supervision*>(nullptr);
        auto* made = new Supervision;
        made->listener = listener;
        // Whichever thread gets here first, through Supported() or a DeadPath, is the exempt one
        // from then on.
        made->exempt = static_cast<pid_t>(::syscall(SYS_gettid));
        // The new thread inherits the filter, so Serve must make none of the listed calls: nobody
        // would be left to answer them.
        std::thread([made] { made->Serve(); }).detach();  // ends with the process
        return made;
    }();
    return supervision;
}

}  // namespace

bool DeadPath::Supported() { return ThisProcess() != nullptr; }

// The state is shared, so a second DeadPath made while the first lives replaces its folder and
// resets its counts, and the end of either releases the calls of both.
DeadPath::DeadPath(const std::filesystem::path& folder, Held held) {
    Supervision* supervision = ThisProcess();
    if (supervision == nullptr) return;
    const std::lock_guard lock(supervision->mutex);
    supervision->folder = folder.lexically_normal().string();
    supervision->watchOnly = held == kWatchOnly;
    supervision->calls = supervision->exemptCalls = 0;
}

DeadPath::~DeadPath() {
    if (Supervision* supervision = ThisProcess()) supervision->LetGo();
}

int DeadPath::Calls() const {
    Supervision* supervision = ThisProcess();
    if (supervision == nullptr) return 0;
    const std::lock_guard lock(supervision->mutex);
    return supervision->calls;
}

int DeadPath::WindowThreadCalls() const {
    Supervision* supervision = ThisProcess();
    if (supervision == nullptr) return 0;
    const std::lock_guard lock(supervision->mutex);
    return supervision->exemptCalls;
}

namespace {

// A one-byte message with room for one file descriptor passed along (SCM_RIGHTS).
struct DescriptorMessage {
    char byte = 0;
    iovec data{&byte, 1};
    alignas(cmsghdr) char control[CMSG_SPACE(sizeof(int))] = {};
    msghdr message = {};

    DescriptorMessage() {
        message.msg_iov = &data;
        message.msg_iovlen = 1;
        message.msg_control = control;
        message.msg_controllen = sizeof control;
    }
    // The message points into its own object, so a copy would still use the buffers of the
    // original.
    DescriptorMessage(const DescriptorMessage&) = delete;
    DescriptorMessage& operator=(const DescriptorMessage&) = delete;
};

}  // namespace

int RunWithDeadPath(const std::filesystem::path& folder, char** argv) {
    int sockets[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM, 0, sockets) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(sockets[0]);
        // Installed after the fork, the filter binds the child alone, and it stays in force across
        // exec.
        const int listener = InstallFilter();
        // The listener goes to the parent, which answers the calls.
        DescriptorMessage passing;
        msghdr& message = passing.message;
        cmsghdr* header = CMSG_FIRSTHDR(&message);
        header->cmsg_level = SOL_SOCKET;
        header->cmsg_type = SCM_RIGHTS;
        header->cmsg_len = CMSG_LEN(sizeof(int));
        std::memcpy(CMSG_DATA(header), &listener, sizeof(int));
        if (listener < 0 || ::sendmsg(sockets[1], &message, 0) != 1) ::_exit(126);
        ::close(listener);
        ::close(sockets[1]);
        ::execvp(argv[0], argv);
        ::_exit(127);
    }
    ::close(sockets[1]);
    DescriptorMessage passing;
    msghdr& message = passing.message;
    int listener = -1;
    // If the child exits without sending, its end of the socket closes and this gets 0 bytes, so
    // listener stays -1 and no thread is started.
    if (::recvmsg(sockets[0], &message, 0) == 1 && CMSG_FIRSTHDR(&message) != nullptr) {
        std::memcpy(&listener, CMSG_DATA(CMSG_FIRSTHDR(&message)), sizeof(int));
    }
    ::close(sockets[0]);
    auto* supervision = new Supervision;  // its thread may outlive this call
    supervision->listener = listener;
    // Nothing calls LetGo on this one, and exempt stays 0, so calls under the folder are left
    // waiting.
    supervision->folder = folder.lexically_normal().string();
    if (listener >= 0) std::thread([supervision] { supervision->Serve(); }).detach();
    int status = -1;
    ::waitpid(child, &status, 0);
    return status;
}

}  // namespace pomu::test
