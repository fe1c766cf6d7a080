#pragma once
// What the eight windows share: the program's services and the one instance
// of each window. Every window is built as TFormN(application, context); a
// window's pointer is set once it has been created, so the main window's
// creation handler, which runs first, finds the others still null. The
// secondary windows reach the main window through main_window only.

#include <string>

#include "folders/ListFileGuard.h"
#include "platform/Clock.h"
#include "platform/FileSystem.h"
#include "platform/NameOrder.h"
#include "windows/MainWindowCommands.h"

namespace twindir {

class TForm1;
class TForm2;
class TForm3;
class TForm4;
class TForm5;
class TForm6;
class TForm7;
class TForm8;

struct ProgramContext {
  platform::FileSystem& fs;
  platform::Clock& clock;
  const platform::NameOrder& order;
  // The drive-form folder where the file dialogs open until the user has
  // chosen a file (the home folder, the user's documents); empty: the
  // system's choice.
  std::string user_folder;
  // The file services every command runs on: fs, with the list file the
  // program was started with kept out of every listing, copy and deletion
  // (the main window names it at its creation). The list file operations
  // alone use fs itself.
  folders::ListFileGuard command_fs{fs};

  MainWindowCommands* main_window = nullptr;  // Form1
  TForm1* Form1 = nullptr;
  TForm2* Form2 = nullptr;
  TForm3* Form3 = nullptr;
  TForm4* Form4 = nullptr;
  TForm5* Form5 = nullptr;
  TForm6* Form6 = nullptr;
  TForm7* Form7 = nullptr;
  TForm8* Form8 = nullptr;
};

}  // namespace twindir
