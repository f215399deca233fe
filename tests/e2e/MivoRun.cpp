/*
 * Runs the mivo program and shell tools for the end-to-end tests and hands back their output and
 * exit code. Scripted runs and tool commands go through one pipe-based helper, while terminal runs
 * fork a pseudo-terminal and answer prompts as they appear. Both ways of starting mivo change to
 * the caller's folder and keep its configuration there, so runs in different folders share no
 * settings. Text put into a command line must go through the shell quoting first.
 */
#include "MivoRun.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace vx::test {

namespace {

// The limit applies to one awaited text, not to a whole run, so a session of several steps may
// take longer.
constexpr auto kTerminalPatience = std::chrono::seconds(20);

// The output and exit code of a shell command.
MivoRun Run(const std::string& command) {
  MivoRun run;
  FILE* pipe = popen((command + " 2>&1").c_str(), "r");
  if (!pipe) return run;
  // Appends by length, so zero bytes in the output are kept; the loop ends when `fread` returns 0.
  std::array<char, 4096> chunk{};
  while (size_t n = fread(chunk.data(), 1, chunk.size(), pipe)) run.output.append(chunk.data(), n);
  const int status = pclose(pipe);
  // A program killed by a signal has no exit status and gives -1, so a crash cannot pass for a
  // clean exit.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

std::filesystem::path MivoProgram() { return std::filesystem::path(VX_RUNTIME_DIR) / "mivo"; }

// The environment every run gets: its own configuration, and the font
// library's lasting configuration is no leak of the program's.
std::string Environment(const std::filesystem::path& folder) {
  // The text must serve in two places: as assignments in front of a command, and as arguments to
  // `env`.
  return "XDG_CONFIG_HOME=" + ShellQuoted((folder / "config").string()) +
         " LSAN_OPTIONS=suppressions=" + ShellQuoted(VX_LSAN_SUPPRESSIONS);
}

// Whether what was shown since `from` ends with `end`.
bool EndsWith(const std::string& text, size_t from, const std::string& end) {
  // Only text after `from` counts. A prompt such as "Command: " that was already answered
  // therefore cannot satisfy the next wait for the same prompt.
  return text.size() >= from + end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Reads what the terminal shows until what came ends with `awaited` or the
// program closes it; false when it never came.
bool ReadUntil(int terminal, const std::string& awaited, std::string& output) {
  const auto deadline = std::chrono::steady_clock::now() + kTerminalPatience;
  const size_t from = output.size();
  while (!EndsWith(output, from, awaited)) {
    // Polls in slices of 100 ms so that the deadline is checked even while the program is silent.
    pollfd ready{terminal, POLLIN, 0};
    if (std::chrono::steady_clock::now() > deadline || poll(&ready, 1, 100) < 0) return false;
    // A hang-up is read as well, because output may still be waiting in the terminal; the read
    // fails once that is used up.
    if (!(ready.revents & (POLLIN | POLLHUP))) continue;
    char chunk[4096];
    const ssize_t n = read(terminal, chunk, sizeof chunk);
    if (n <= 0) return false;
    output.append(chunk, static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  // A single quote cannot be escaped inside single quotes, so the quoting is closed, an escaped
  // quote added and the quoting reopened: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

MivoRun RunMivo(const std::filesystem::path& folder, const std::filesystem::path& drawing, const std::string& script) {
  const std::filesystem::path scriptFile = folder / "script.txt";
  // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
  // script before mivo reads it.
  std::ofstream(scriptFile, std::ios::binary) << script;
  return RunMivoWith(folder, ShellQuoted(drawing.string()) + " --script " + ShellQuoted(scriptFile.string()));
}

MivoRun RunMivoWith(const std::filesystem::path& folder, const std::string& arguments) {
  return Run("cd " + ShellQuoted(folder.string()) + " && " + Environment(folder) + " " +
             ShellQuoted(MivoProgram().string()) + " " + arguments);
}

MivoRun RunMivoAtTerminal(const std::filesystem::path& folder, const std::filesystem::path& drawing,
                          const std::vector<TerminalStep>& steps) {
  MivoRun run;
  int terminal = -1;
  const pid_t child = forkpty(&terminal, nullptr, nullptr, nullptr);
  if (child < 0) return run;
  if (child == 0) {
    // `exec` replaces the shell, so the process waited for below is mivo itself and the status is
    // its own.
    const std::string command = "cd " + ShellQuoted(folder.string()) + " && exec env " + Environment(folder) + " " +
                                ShellQuoted(MivoProgram().string()) + " " + ShellQuoted(drawing.string());
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only if the shell could not be started. `_exit` leaves at once, without running the
    // test program's exit handlers in the child.
    _exit(127);
  }
  for (const TerminalStep& step : steps) {
    // If a prompt never comes the remaining steps are dropped, but the output is still collected
    // and the child still waited for.
    if (!ReadUntil(terminal, step.awaited, run.output)) break;
    if (write(terminal, step.typed.data(), step.typed.size()) < 0) break;
  }
  ReadUntil(terminal, "\x04never", run.output);  // the rest, until mivo closes the terminal
  // Closed before the wait: the hang-up ends a program still sitting at a prompt, which `waitpid`
  // would otherwise wait for without limit.
  close(terminal);
  int status = 0;
  waitpid(child, &status, 0);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

// In a DXF header a variable's name is followed by a line with a group code and a line with the
// value. For the lines $INSUNITS, 70, 4 the result is "4". A variable with several values, such as
// a point, gives its first; an unknown name gives an empty string.
std::string DxfHeaderValue(const std::filesystem::path& drawing, const std::string& name) {
  std::ifstream in(drawing);
  const auto trim = [](std::string line) {
    const size_t first = line.find_first_not_of(" \t\r");
    return first == std::string::npos ? std::string() : line.substr(first, line.find_last_not_of(" \t\r") - first + 1);
  };
  for (std::string line; std::getline(in, line);) {
    if (trim(line) != name) continue;
    std::string code, value;
    std::getline(in, code);
    std::getline(in, value);
    return trim(value);
  }
  return {};
}

std::string CommandOutput(const std::string& command) { return Run(command).output; }

// Matches do not overlap: "aa" is counted once in "aaa". `part` must not be empty, since the
// search would then never advance.
size_t Count(const std::string& text, const std::string& part) {
  size_t count = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size())) ++count;
  return count;
}

}  // namespace vx::test
