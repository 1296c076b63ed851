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
  /// Starts it, and returns at once: it gets ready while the game opens its window.
  SandboxProcess(const std::string& program, const std::string& home,
                 const std::vector<std::string>& content, std::optional<double> steppedFrom);
  SandboxProcess(const SandboxProcess&) = delete;
  ~SandboxProcess() { stop(); }

  /// Returns once the sandbox is listening and has carried out every command that was sent ahead.
  /// Throws when it did not start, or the reason why one of those commands failed.
  void awaitReady();
  /// Sends a console command whose result is checked by the next `awaitReady` or `ask`.
  void sendAhead(const std::string& command);
  /// Carries out a console command and returns its results. Throws the reason when it fails.
  std::string ask(const std::string& command);
  /// Waits for the sandbox to end. False when it crashed or reported an error.
  bool stop();

 private:
  void send(const std::string& command);
  std::string readAnswer();

  std::string m_program;
  pid_t m_process = -1;
  int m_console = -1;
  /// What has been read beyond the last answer.
  std::string m_received;
  bool m_isListening = false;
  int m_answersDue = 0;
};

}  // namespace desktop
