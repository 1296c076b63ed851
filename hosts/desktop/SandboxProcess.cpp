/*
 * Runs the sandbox server as a child process and talks to it in lines, over a socket pair that
 * serves as its standard input and output. The constructor does not wait, so the child can start
 * up while the caller goes on. Answers carry nothing that tells which command they belong to, so
 * they are matched by order: m_answersDue counts those still owed, and ask takes them in before it
 * sends its own command.
 */
#include "hosts/desktop/SandboxProcess.h"

#include <fmt/core.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <stdexcept>
#include <utility>

#include "Classes/framework/Log.h"

namespace desktop {
namespace {

/// Starts the program with `console` as its input and output; -1 when that fails.
pid_t spawn(std::vector<std::string> words, int console) {
  // These pointers borrow the buffers of words, which therefore must not change until the spawn is
  // done.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The duplicates lose the close-on-exec flag, so they stay open in the new program while the
  // original socket ends close.
  posix_spawn_file_actions_adddup2(&actions, console, STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, console, STDOUT_FILENO);
  pid_t process = -1;
  const int error = posix_spawn(&process, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? process : -1;
}

}  // namespace

SandboxProcess::SandboxProcess(const std::string& program, const std::string& home,
                               const std::vector<std::string>& content,
                               std::optional<double> steppedFrom)
    : m_program(program) {
  std::vector<std::string> words = {program, "--home=" + home};
  for (const std::string& folder : content) words.push_back("--content=" + folder);
  if (steppedFrom) words.push_back(fmt::format("--stepped-from={}", *steppedFrom));

  std::array<int, 2> ends{};
  if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends.data()) == 0) {
    m_console = ends[0];
    m_process = spawn(words, ends[1]);
    // With this copy left open, a read would never see the end of the stream when the child dies.
    // After a failed spawn nobody holds that end, and awaitReady reports it.
    close(ends[1]);
  }
}

void SandboxProcess::awaitReady() {
  if (!m_isListening) {
    try {
      // The first line is a greeting: "ok ready on 80" loses "ok" in readAnswer and " ready" here,
      // which logs "the sandbox listens on 80".
      Log::info("the sandbox listens{}", readAnswer().substr(std::string_view(" ready").size()));
    } catch (const std::runtime_error&) {
      stop();
      throw std::runtime_error(m_program + " did not start");
    }
    m_isListening = true;
  }
  // Counted down first, so that a refusal is reported once.
  while (m_answersDue > 0) {
    --m_answersDue;
    readAnswer();
  }
}

void SandboxProcess::sendAhead(const std::string& command) {
  send(command);
  ++m_answersDue;
}

std::string SandboxProcess::ask(const std::string& command) {
  awaitReady();
  send(command);
  return readAnswer();
}

void SandboxProcess::send(const std::string& command) {
  // The newline ends the command. MSG_NOSIGNAL keeps a stopped sandbox from killing the game with
  // SIGPIPE; the next readAnswer throws instead.
  const std::string line = command + '\n';
  ::send(m_console, line.data(), line.size(), MSG_NOSIGNAL);
}

bool SandboxProcess::stop() {
  // Closed before the wait, because the child is expected to exit at the end of its input. The -1
  // left behind lets stop be called again, which then returns true.
  if (m_console >= 0) close(std::exchange(m_console, -1));
  int status = 0;
  if (m_process >= 0) waitpid(std::exchange(m_process, -1), &status, 0);
  return status == 0;
}

std::string SandboxProcess::readAnswer() {
  constexpr std::string_view kSuccess = "ok";
  // Answers to commands sent ahead may arrive in one read.
  size_t end = 0;
  while ((end = m_received.find('\n')) == std::string::npos) {
    std::array<char, 256> chunk;
    const ssize_t size = read(m_console, chunk.data(), chunk.size());
    if (size <= 0) throw std::runtime_error("the sandbox has stopped");
    m_received.append(chunk.data(), size);
  }
  std::string line = m_received.substr(0, end);
  // What follows the newline stays for the next call: "ok 1\nok 2\n" yields " 1" now and " 2" next
  // time, without another read.
  m_received.erase(0, end + 1);
  if (!line.starts_with(kSuccess)) throw std::runtime_error("the sandbox says: " + line);
  return line.substr(kSuccess.size());
}

}  // namespace desktop
