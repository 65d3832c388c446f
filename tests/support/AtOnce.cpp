/*
 * Forks the children first and holds each in a read on a shared pipe until the parent writes one
 * byte per child, then collects their results in the order of forking.
 */
#include "tests/support/AtOnce.h"

#include <sys/wait.h>
#include <unistd.h>

#include <string>

namespace testing_support {

std::vector<int> runAtOnce(int count, const std::function<int()>& body) {
  int go[2];
  if (pipe(go) != 0) return std::vector<int>(std::size_t(count), -1);
  std::vector<pid_t> children;
  for (int i = 0; i < count; ++i) {
    const pid_t pid = fork();
    if (pid == 0) {
      // If the child kept its copy of the write end, a failed release would leave it waiting
      // forever instead of reading end of file and exiting with 120.
      close(go[1]);
      char c;
      if (read(go[0], &c, 1) != 1) _exit(120);
      _exit(body());
    }
    children.push_back(pid);
  }
  close(go[0]);
  // One byte each, all written at once: every child is released together.
  const std::string release(std::size_t(count), 'G');
  const bool released = write(go[1], release.data(), release.size()) == ssize_t(release.size());
  close(go[1]);
  std::vector<int> codes;
  for (pid_t pid : children) {
    int status = 0;
    waitpid(pid, &status, 0);
    codes.push_back(!released ? -1 : WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status));
  }
  return codes;
}

}  // namespace testing_support
