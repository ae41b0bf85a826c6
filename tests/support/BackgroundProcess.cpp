/*
 * Starts a program with its output redirected to a file and keeps its pid or handle in process_,
 * which the destructor uses to stop it and wait for its end. Windows passes an inherited file
 * handle to the child, while the other branch leaves the redirection to a shell.
 */
#include "support/BackgroundProcess.h"

#include <stdexcept>

#ifdef _WIN32
#include <windows.h>
#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

namespace bobinix::test {

#ifdef _WIN32

BackgroundProcess::BackgroundProcess(const std::filesystem::path& program,
                                     const std::string& arguments,
                                     const std::filesystem::path& output) {
  // TRUE makes the file handle inheritable; without it the child could not write to it.
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const HANDLE file = CreateFileW(output.c_str(), GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                  &inherited, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot create " + output.string());
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = INVALID_HANDLE_VALUE;
  startup.hStdOutput = file;
  startup.hStdError = file;
  const std::filesystem::path native = std::filesystem::absolute(program).make_preferred();
  // Held in a named string because CreateProcessW may write into the command line buffer.
  std::wstring commandLine =
      L"\"" + native.wstring() + L"\" " + std::filesystem::path(arguments).wstring();
  PROCESS_INFORMATION process{};
  const BOOL started = CreateProcessW(native.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0,
                                      nullptr, nullptr, &startup, &process);
  // The child has its own copy, so this one is closed whether or not the start worked.
  CloseHandle(file);
  if (!started) throw std::runtime_error("cannot start " + program.string());
  CloseHandle(process.hThread);
  process_ = reinterpret_cast<intptr_t>(process.hProcess);
}

BackgroundProcess::~BackgroundProcess() {
  const auto process = reinterpret_cast<HANDLE>(process_);
  TerminateProcess(process, 1);
  WaitForSingleObject(process, 5000);
  CloseHandle(process);
}

#else

BackgroundProcess::BackgroundProcess(const std::filesystem::path& program,
                                     const std::string& arguments,
                                     const std::filesystem::path& output) {
  // With exec the program replaces the shell and keeps its pid, so the destructor's SIGTERM
  // reaches the program itself.
  const std::string command =
      "exec \"" + program.string() + "\" " + arguments + " >\"" + output.string() + "\" 2>&1";
  const pid_t pid = fork();
  if (pid < 0) throw std::runtime_error("cannot start " + program.string());
  if (pid == 0) {
    execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl fails. _exit skips the exit handlers and buffered output copied from
    // the parent.
    _exit(127);
  }
  process_ = pid;
}

BackgroundProcess::~BackgroundProcess() {
  const auto pid = static_cast<pid_t>(process_);
  kill(pid, SIGTERM);
  // Reaps the child so no zombie remains; it blocks for as long as the program takes to end.
  waitpid(pid, nullptr, 0);
}

#endif

}  // namespace bobinix::test
