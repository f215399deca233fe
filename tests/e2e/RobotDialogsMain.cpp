// robot_dialogs [--script FILE]: the robot's test dialog run at the terminal
// exactly as the console host runs the module's dialogs (the terminal user
// is current, so DoModal hands the dialog to the terminal driver). Prints
// what the dialog exchanged when it closed.
#include <fstream>
#include <iostream>
#include <string>

#include "RobotDialogs.h"
#include "base/Utf.h"
#include "user/terminal_user.h"
#include "user/user.h"

namespace {

const char* ResultName(INT_PTR result) {
  switch (result) {
    case IDOK: return "IDOK";
    case IDCANCEL: return "IDCANCEL";
    default: return "other";
  }
}

int RunDialog(std::istream& in, bool script) {
  HINSTANCE resources = LoadLibraryW(vx::test::RobotResourceModulePath().c_str());
  if (!resources) {
    std::cout << "robot_dialogs: the test resources are missing\n";
    return 1;
  }
  AfxSetResourceHandle(resources);
  vx::user::TerminalUser user(in, std::cout, script);
  vx::user::SetCurrent(&user);
  vx::test::CRobotTestDialog dialog;
  const INT_PTR result = dialog.DoModal();
  vx::user::SetCurrent(nullptr);
  std::cout << "\nresult: " << ResultName(result) << "\n"
            << "name: " << vx::WideToUtf8(dialog.m_name.GetString()) << "\n"
            << "device: " << vx::WideToUtf8(dialog.m_device.GetString()) << "\n"
            << "to file: " << dialog.m_toFile << "\n"
            << "file: " << vx::WideToUtf8(dialog.m_file.GetString()) << "\n"
            << "copies: " << dialog.m_copies << "\n";
  FreeLibrary(resources);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--script") {
    std::ifstream script(argv[2]);
    if (!script) {
      std::cout << "robot_dialogs: cannot read " << argv[2] << "\n";
      return 2;
    }
    return RunDialog(script, true);
  }
  if (argc != 1) {
    std::cout << "usage: robot_dialogs [--script FILE]\n";
    return 2;
  }
  return RunDialog(std::cin, false);
}
