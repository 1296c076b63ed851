#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

namespace desktop {

/// The sandbox server as a child process. It stops when its input ends, so it never outlives this
/// program.
class SandboxProcess {
 public:
  /// Returns once the sandbox is listening; throws when it does not start.
  SandboxProcess(const std::string& program, const std::string& home,
                 const std::vector<std::string>& content, std::optional<double> steppedFrom);
  SandboxProcess(const SandboxProcess&) = delete;
  ~SandboxProcess() { stop(); }

  /// Carries out a console command and returns its results. Throws the reason when it fails.
  std::string ask(const std::string& command);
  /// Waits for the sandbox to end. False when it crashed or reported an error.
  bool stop();

 private:
  std::string readAnswer();

  pid_t m_process = -1;
  int m_console = -1;
};

}  // namespace desktop
