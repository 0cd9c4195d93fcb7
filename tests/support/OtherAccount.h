#pragma once

// Runs part of a test as another local account, so the file permissions that separate the
// accounts of one computer can be met (root, which the tests may run as, ignores them).

#include <functional>
#include <string>
#include <vector>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vnt::test {

constexpr uid_t kOtherUid = 65534; // the account "nobody"
constexpr gid_t kOtherGid = 65534;
constexpr uid_t kSecondOtherUid = 65533; // an account of its own beside "nobody"

// Switching accounts needs root.
inline bool canActAsOtherAccount() {
    return ::geteuid() == 0;
}

// Runs body in a child process as "nobody" (or the account uid), with the extra groups given,
// and returns the text body returned ("exception" when it threw). The child shares only the
// pipe.
inline std::string asOtherAccount(const std::function<std::string()>& body,
                                  const std::vector<gid_t>& groups = {}, uid_t uid = kOtherUid) {
    int fds[2];
    if (::pipe(fds) != 0)
        return "no pipe";
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(fds[0]);
        std::string out;
        if (::setgroups(groups.size(), groups.data()) != 0 || ::setgid(kOtherGid) != 0 ||
            ::setuid(uid) != 0) {
            out = "could not switch the account";
        } else {
            try {
                out = body();
            } catch (...) {
                out = "exception";
            }
        }
        for (size_t done = 0; done < out.size();) {
            const ssize_t n = ::write(fds[1], out.data() + done, out.size() - done);
            if (n <= 0)
                break;
            done += size_t(n);
        }
        ::_exit(0);
    }
    ::close(fds[1]);
    std::string out;
    char buffer[512];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;)
        out.append(buffer, size_t(n));
    ::close(fds[0]);
    ::waitpid(child, nullptr, 0);
    return out;
}

} // namespace vnt::test
