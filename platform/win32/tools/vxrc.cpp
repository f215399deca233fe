// vxrc: compiles a resource script into a resource module.
//   vxrc input.rc -o output.dll [-I dir]... [--depfile file]
// Errors go to stderr as "file(line): error: message"; the exit code is 0 on
// success, 1 for errors in the script, 2 for a bad command line or I/O.
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "base/Utf.h"
#include "win32/paths.h"
#include "win32/resource_compiler.h"

namespace {

int Usage() {
  std::cerr << "usage: vxrc input.rc -o output.dll [-I dir]... [--depfile file]\n";
  return 2;
}

// Make-style escaping of a path in a depfile.
std::string DepfilePath(const std::string& path) {
  std::string out;
  for (char ch : path) {
    if (ch == ' ' || ch == '#' || ch == '\\') out += '\\';
    if (ch == '$') out += '$';
    out += ch;
  }
  return out;
}

}  // namespace

int main(int argc, char** argv) {
  std::string input, output, depfile;
  vx::win32::ResourceCompileOptions options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // The value test is part of the condition on purpose: an option that ends the command line,
    // such as a final `-o`, fails it, matches neither branch below because of its dash, and ends
    // in Usage(). A second input name ends there too.
    if ((arg == "-o" || arg == "-I" || arg == "--depfile") && i + 1 < argc) {
      const std::string value = argv[++i];
      if (arg == "-o") output = value;
      else if (arg == "-I") options.includeDirs.push_back(vx::Utf8ToWide(value));
      else depfile = value;
    } else if (arg.rfind("-I", 0) == 0 && arg.size() > 2) {
      options.includeDirs.push_back(vx::Utf8ToWide(arg.substr(2)));
    } else if (!arg.empty() && arg[0] != '-' && input.empty()) {
      input = arg;
    } else {
      return Usage();
    }
  }
  if (input.empty() || output.empty()) return Usage();

  std::ifstream in(input, std::ios::binary);
  if (!in) {
    std::cerr << input << ": error: cannot open\n";
    return 2;
  }
  std::ostringstream text;
  text << in.rdbuf();

  const std::wstring source = vx::Utf8ToWide(input);
  const size_t cut = input.find_last_of('/');
  // The folder is the input path up to its last slash. `res/app.rc` gives `res`, a bare `app.rc`
  // gives `.`, and `/app.rc`, where the cut is 0, keeps one character so that the root does not
  // become an empty string.
  const std::wstring folder = cut == std::string::npos ? L"." : vx::Utf8ToWide(input.substr(0, cut ? cut : 1));
  options.sourceName = source;
  std::vector<std::wstring> dependencies;
  // The compiler gets only the address, so the vector has to outlive the call; its paths go into
  // the depfile at the end.
  options.dependencies = &dependencies;
  std::vector<vx::win32::ResourceError> errors;
  const auto entries = vx::win32::CompileResourceScript(text.str(), folder, errors, options);
  if (!entries) {
    for (const auto& e : errors)
      std::cerr << vx::WideToUtf8(e.file) << "(" << e.line << "): error: " << vx::WideToUtf8(e.message) << "\n";
    return 1;
  }

  const std::vector<BYTE> bytes = vx::win32::WriteResourceFile(*entries);
  std::ofstream out(output, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closing flushes the buffered bytes, so a full disk shows up in the stream state tested next.
  out.close();
  if (!out) {
    std::cerr << output << ": error: cannot write\n";
    // A truncated module left behind would look up to date to a build tool.
    std::remove(output.c_str());
    return 2;
  }
  if (!depfile.empty()) {
    std::ofstream deps(depfile, std::ios::trunc);
    deps << DepfilePath(output) << ":";
    for (const std::wstring& path : dependencies) deps << " " << DepfilePath(vx::WideToUtf8(path));
    deps << "\n";
  }
  return 0;
}
