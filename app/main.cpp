// The program: the eight windows as windows of the backend it is built with
// (WindowBackend.h), over the system's file services.
//
// The drive map says which native folder each drive letter names (the
// user's home is C:, / is Z:, the medium the program is started from gets
// the next free letter; TWINDIR_DRIVES replaces the map). The current
// directory, in drive form, names the list file and the backup drive.

#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "platform/DriveMap.h"
#include "platform/NameOrder.h"
#include "platform/StartPlace.h"
#include "platform/SystemClock.h"
#include "platform/TextFormat.h"
#include "toolkit/Application.h"
#include "toolkit/Session.h"
#include "toolkit/WindowBackend.h"
#include "windows/Program.h"
#include "windows/ProgramContext.h"
#include "windows/WindowsTexts1.h"

namespace {

using namespace twindir;

// The start-up directory in drive form. One that lies on no drive (or whose
// names code page 932 cannot hold) cannot name a list file: the program
// starts in the root of the first drive instead and says so.
std::string StartDirectory(toolkit::Application& app, const platform::DriveMap& drives,
                           const std::string& native_directory) {
  if (std::optional<std::string> drive_form = drives.ToDriveForm(native_directory)) {
    return *drive_form;
  }
  const auto mapped = drives.Drives();
  const char letter = mapped.empty() ? 'C' : mapped.front().first;
  const std::string fallback = std::string(1, letter) + ":\\";
  std::cerr << "twindir: the current directory " << native_directory
            << " lies on no drive of the drive map; starting in " << fallback << "\n";
  app.MessageBox(platform::Format(texts1::StartDirectoryOutsideDrives.data(), fallback.c_str()),
                 app.Title(), toolkit::MessageButtons::OK);
  return fallback;
}

// A drive map the user set but wrote wrongly is not used; the user hears why.
void WarnOfMalformedDriveMap() {
  const char* map_text = std::getenv("TWINDIR_DRIVES");
  if (!map_text || platform::DriveMap::Parse(map_text)) return;
  std::cerr
      << "twindir: TWINDIR_DRIVES=\"" << map_text
      << "\" is not of the form C=/native/folder;H=/other/folder; using the default drive map\n";
}

// Runs the program until its main window closes. The backend's windows go
// before the application's forms do.
void RunProgram(toolkit::Application& app, toolkit::Session& session,
                std::optional<platform::DriveMap>& drives) {
  const std::string native_directory = platform::NativeCurrentDirectory();
  WarnOfMalformedDriveMap();
  drives = platform::UserDriveMap(native_directory);
  const std::unique_ptr<platform::FileSystem> fs =
      platform::OpenFileSystem(*drives, StartDirectory(app, *drives, native_directory));
  platform::SystemClock clock;
  const platform::NameOrder order;
  ProgramContext context{*fs, clock, order, platform::UserFolder(*drives)};

  const toolkit::Session::Attached windows(session, app);
  CreateWindows(app, context);
  session.Run();
}

}  // namespace

int main(int argc, char** argv) {
  std::optional<platform::DriveMap> drives;
  const std::unique_ptr<toolkit::Session> session =
      toolkit::OpenDesktopSession(argc, argv, [&drives](std::string_view native_path) {
        return drives ? drives->ChosenFileToDriveForm(native_path) : std::nullopt;
      });
  session->SetToNative([&drives](std::string_view drive_form) {
    return drives ? drives->ToNative(drive_form) : std::nullopt;
  });
  toolkit::Application app(session->Dialogs());
  app.SetTitle(std::string(texts1::ApplicationTitle));
  try {
    RunProgram(app, *session, drives);
  } catch (const std::exception& error) {
    // An exception from start-up or from the event loop ends the program;
    // one from a command's handler has been shown by the toolkit already.
    session->Dialogs().ShowErrorBox(app.Title(), error.what());
  }
  return 0;
}
